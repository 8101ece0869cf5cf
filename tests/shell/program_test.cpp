/*
 * Starts the game's program as a child process and judges it from outside, by its output, its exit
 * code and the files it leaves in a temporary folder. A test first adjusts the environment, then
 * starts the process, which gets a copy of it, so later changes reach the next start alone. Tests
 * of a running game take the appearance of backend.db, or a few seconds without an end, as the
 * sign that it is up, and then ask it to terminate. Refusals must end by themselves. The desktop
 * tests add a virtual X server, so that real windows can be shown and destroyed.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>
#include <vector>

namespace orvanta {
namespace {

/// Runs the game's own program, offscreen like the tests.
struct ProgramTest : testing::Test {
    // Returns without waiting for the program to come up. The process must have finished before
    // this is called again, since QProcess does not start a second program while one is running.
    // The merged channels let one readAll see standard error too.
    void start(const QString& dataDir) {
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(QCoreApplication::applicationDirPath() + "/orvanta", {"--data-dir", dataDir});
    }

    void write(const QString& name, const QByteArray& text) const {
        // The destructor closes and flushes the file, so its content is on disk before the game is
        // started.
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A file that is missing or cannot be opened reads as empty instead of failing the test.
    QByteArray read(const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
    }

    void expectRefusal(const QString& dataDir) {
        start(dataDir);
        // The program has to end unasked, within QProcess's default of 30 seconds; one that stays
        // up fails here.
        ASSERT_TRUE(game.waitForFinished());
        const QByteArray output = game.readAll();
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
        // Counting the line ends also catches an extra warning on standard error, because the
        // channels are merged.
        EXPECT_TRUE(output.startsWith("orvanta: ") && output.count('\n') == 1) << output.toStdString();
    }

    // Declared before the process, so destroyed after it: the process's destructor kills a game
    // that a failed test left running, and the folder is removed when nothing writes to it.
    QTemporaryDir folder;
    QProcess game;
    // A copy of the test run's own environment. What a test does not change, QT_QPA_PLATFORM
    // included, passes on to the game.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(ProgramTest, StartsQuietlyAndEndsCleanlyWhenAskedTo) {
    start(folder.path());
    // Without this wait the signal could arrive while the program is still loading and end it
    // before it can handle it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(folder.filePath("backend.db")); }, 30'000));
    game.terminate();
    ASSERT_TRUE(game.waitForFinished());

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
    EXPECT_EQ(game.readAll().toStdString(), "");
}

TEST_F(ProgramTest, AHomeOrAFolderReachedThroughALinkIsPlayedIn) {
    const QTemporaryDir real;
    // The link stands once for the home itself and once for a folder above the one that is given,
    // so both ways of reaching a folder are tried.
    ASSERT_TRUE(QFile::link(real.path(), folder.filePath("link")));
    ASSERT_TRUE(QDir(real.path()).mkdir("data"));
    environment.insert("HOME", folder.filePath("link"));
    // This variable would take precedence over HOME and lead the first round away from the link.
    environment.remove("XDG_DATA_HOME");
    // An empty string stands for a start without the option, where the game has to find its folder
    // below HOME.
    for (const QString& dataDir : {QString(), folder.filePath("link/data")}) {
        SCOPED_TRACE(dataDir.toStdString());
        const QString database = dataDir.isEmpty() ? "/.local/share/orvanta/backend.db" : "/data/backend.db";
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(QCoreApplication::applicationDirPath() + "/orvanta",
                   dataDir.isEmpty() ? QStringList{} : QStringList{"--data-dir", dataDir});
        // Looked for under the real path, not the link, which shows that the link was followed
        // rather than replaced by a folder.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(real.path() + database); }, 30'000));
        // The database alone does not prove a start, since the game could still refuse after
        // creating it. Still running after two seconds is what counts, so a wait that times out is
        // the good case.
        EXPECT_FALSE(game.waitForFinished(2000)) << game.readAll().toStdString();
        game.terminate();
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
        EXPECT_EQ(game.readAll().toStdString(), "");
    }
}

TEST_F(ProgramTest, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstHasEndedHoweverItEnded) {
    start(folder.path());
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(folder.filePath("backend.db")); }, 30'000));
    // Taken before the second game starts, so that the comparison below shows whether the refused
    // game wrote to the file.
    const QByteArray preferences = read("preferences.json");

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationDirPath() + "/orvanta", {"--data-dir", folder.path()});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    EXPECT_TRUE(second.readAll().startsWith("orvanta: Orvanta is already running with this folder"));
    EXPECT_EQ(read("preferences.json"), preferences);

    // A kill cannot be handled, so the first game gets no chance to tidy up. Whatever marks the
    // folder as in use must lose its hold with the process, or the next start would be refused.
    game.kill();
    ASSERT_TRUE(game.waitForFinished());
    start(folder.path());
    EXPECT_FALSE(game.waitForFinished(3000)) << game.readAll().toStdString();
    game.terminate();
    ASSERT_TRUE(game.waitForFinished());
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
}

TEST_F(ProgramTest, ADamagedFileOrAnUnusableFolderGivesOneLineAndIsLeftAlone) {
    const QByteArray damaged = "{ this is neither JSON nor a database";
    // The files stay between rounds: the second round meets two damaged files and the third one
    // three, and the output must still be a single line.
    for (const char* name : {"backend.db", "preferences.json", "settings.json"}) {
        SCOPED_TRACE(name);
        write(name, damaged);
        expectRefusal(folder.path());
        EXPECT_EQ(read(name), damaged);
    }
    // The loop has left settings.json as a plain file, so no folder can be made below it. This has
    // to come after the loop.
    expectRefusal(folder.filePath("settings.json/below"));
}

TEST_F(ProgramTest, AnEmptyPreferencesFileIsRefusedAsADamagedOne) {
    // An empty file is not the same as a missing one: a start in a folder without the file
    // succeeds in the first test.
    write("preferences.json", "");
    expectRefusal(folder.path());
    EXPECT_EQ(read("preferences.json"), "");
}

TEST_F(ProgramTest, ADesktopThatCannotBeReachedStillEndsInOneLineAndAFailure) {
    // With neither of these set, Qt is left to try the X display named below, where no server is
    // expected to listen.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", ":54321");
    // Well-formed JSON, but a list, which the game refuses. This gives the start a reason to fail,
    // and so a reason to try to show a window.
    write("settings.json", "[]");
    start(folder.path());
    ASSERT_TRUE(game.waitForFinished());
    const QByteArray output = game.readAll();
    // Qt by default aborts a program that finds no usable platform, which would count as a crash
    // here. The game has to end in an orderly way instead.
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
    // The reason for the failed start must come first, with the trouble about the display after
    // it.
    EXPECT_TRUE(output.startsWith("orvanta: The settings file ")) << output.toStdString();
    // Qt names the display that it tried for the window.
    EXPECT_TRUE(output.contains(":54321")) << output.toStdString();
}

/// A program of the game's, started with the test's environment.
void launch(QProcess& process, const QString& program, const QProcessEnvironment& environment,
            const QStringList& arguments = {}) {
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Programs are looked up beside the test's own executable, so a path taken from the guide has
    // to be cut down to its file name first.
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
}

/// The two commands that the protocol's guide gives for the back end alone and a game that uses it: the back
/// end's program, with its options left out, and the variable and address that the game is then given.
struct DocumentedPair {
    QString backend;
    QString variable;
    QString address;
};

// Gives three empty strings when the guide cannot be opened or its section no longer has the
// expected shape. The caller's first assertion then fails before a program is started.
DocumentedPair documentedPair() {
    QFile document(QStringLiteral(SOURCE_ROOT "/docs/protocol.md"));
    if (!document.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(document.readAll());
    const qsizetype section = text.indexOf("## Running the local back end alone");
    // The 4 skips the opening fence and its line end, so the block begins at its first command.
    const qsizetype block = text.indexOf("```\n", section) + 4;
    const QStringList lines =
        text.mid(block, text.indexOf("```", block) - block).split('\n', Qt::SkipEmptyParts);
    if (section < 0 || lines.size() != 2 || !lines[1].endsWith(" ./play")) return {};
    const QString assignment = lines[1].section(' ', 0, 0);
    // A second line of "NAME=value ./play" gives NAME and value. The address runs from the first
    // equals sign to the end, so further equals signs in it are kept. The first line loses its
    // options by being cut at its first space.
    return {lines[0].section(' ', 0, 0), assignment.section('=', 0, 0), assignment.section('=', 1)};
}

TEST_F(ProgramTest, TheBackEndAloneAndAGameThatUsesItShareTheFolders) {
    // The commands as the guide gives them, in a home of their own.
    const DocumentedPair commands = documentedPair();
    ASSERT_EQ(commands.backend, "build/release/bin/orvanta-backend");
    ASSERT_EQ(commands.variable, "ORVANTA_SERVICES_ADDRESS");
    // Both programs get the same home and no folder of their own, so they must arrive at the same
    // default data folder.
    environment.insert("HOME", folder.path());
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DATA_HOME");
    QProcess backend;
    launch(backend, QFileInfo(commands.backend).fileName(), environment);
    // The back end says where it listens once it does so, which makes this line the sign that a
    // game can be pointed at it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.canReadLine(); }, 30'000));
    const QByteArray listening = backend.readLine().trimmed();
    // The guide names a fixed port, which another program on the machine may hold. That says
    // nothing about the back end, so the test is skipped rather than failed.
    if (listening.startsWith("The back end cannot listen"))
        GTEST_SKIP() << "the guide's port is taken: " << listening.toStdString();
    ASSERT_EQ(listening, "Listening on " + commands.address.toUtf8());
    const QString address = commands.address;

    QProcessEnvironment withBackend = environment;
    // Set in a copy, because the programs that are to be refused over the database are started
    // without the variable.
    withBackend.insert(commands.variable, address);
    const auto expectRefused = [](QProcess& program, const QByteArray& line) {
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
        const QByteArray output = program.readAll();
        EXPECT_TRUE(output.startsWith(line)) << output.toStdString();
    };
    // The database is the one back end's, and the game's own files the one game's.
    QProcess withItsOwn;
    // Without the variable the game wants the database for itself, and the back end that is
    // running already holds it.
    launch(withItsOwn, "orvanta", environment);
    expectRefused(withItsOwn, "orvanta: Orvanta or another back end is using the database in this folder");
    launch(game, "orvanta", withBackend);
    EXPECT_FALSE(game.waitForFinished(3000)) << game.readAll().toStdString();
    QProcess second;
    // This one has an address for its back end, so the database is no obstacle. It is refused over
    // the first game's hold on the folder, hence the different message.
    launch(second, "orvanta", withBackend);
    expectRefused(second, "orvanta: Orvanta is already running with this folder");
    QProcess secondBackend;
    // Port 0 lets the system choose a free port. With the guide's port the refusal could come from
    // the port instead of the database.
    launch(secondBackend, "orvanta-backend", environment, {"--port", "0"});
    expectRefused(secondBackend, "Orvanta or another back end is using the database in this folder");

    // The game goes first, while the back end it uses is still there, so neither end disturbs the
    // other's exit code.
    for (QProcess* program : {&game, &backend}) {
        program->terminate();
        ASSERT_TRUE(program->waitForFinished());
        EXPECT_EQ(program->exitCode(), EXIT_SUCCESS) << program->readAll().toStdString();
    }
    EXPECT_TRUE(QFile::exists(folder.filePath(".local/share/orvanta/orvanta.log")));
    EXPECT_TRUE(QFile::exists(folder.filePath(".local/share/orvanta/backend.db")));
}

/// A display of its own for the window that says why the game cannot start, or none where Xvfb is missing.
struct DesktopTest : ProgramTest {
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, but TearDown still follows.
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "Xvfb is not installed.";
        // It picks a free display, names it on standard output and listens on no port.
        display.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        ASSERT_TRUE(QTest::qWaitFor([this] { return display.canReadLine(); }, 30'000))
            << "Xvfb did not start.";
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("WAYLAND_DISPLAY");
        // A reply of "7" and a line end becomes ":7". The variables above are removed so that Qt
        // picks this X display over the offscreen platform or a Wayland session.
        environment.insert("DISPLAY", ":" + QString::fromUtf8(display.readLine().trimmed()));
    }

    // Also runs when the server was not started; both calls then have nothing to act on.
    void TearDown() override {
        display.terminate();
        display.waitForFinished();
    }

    QProcess display;
};

TEST_F(DesktopTest, TheWindowThatSaysWhyTheGameCannotStartEndsWhenAskedTo) {
    for (const char* name : {"backend.db", "settings.json"}) {
        SCOPED_TRACE(name);
        // A new folder for each round, so that one damaged file alone is the reason for the
        // refusal.
        const QTemporaryDir data;
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{ this is neither JSON nor a database");
        file.close();

        start(data.path());
        QByteArray output;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (output += game.readAll()).contains("orvanta: "); }, 30'000));
        // The window stays until it is closed or the game is asked to end.
        EXPECT_FALSE(game.waitForFinished(2000)) << output.toStdString();
        game.terminate();
        ASSERT_TRUE(game.waitForFinished(30'000));
        // By the window's own handler, or by the signal itself when it came before the window had one.
        EXPECT_TRUE(game.exitStatus() == QProcess::CrashExit || game.exitCode() == EXIT_FAILURE);
    }
}

/// The windows on the display that are shown, as another program sees them.
std::vector<xcb_window_t> shownWindows(xcb_connection_t* display) {
    std::vector<xcb_window_t> shown;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(display, xcb_query_tree(display, root), nullptr), &free);
    if (!tree) return shown;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int child = 0; child < xcb_query_tree_children_length(tree.get()); ++child) {
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(display, xcb_get_window_attributes(display, children[child]),
                                            nullptr),
            &free);
        // A window can vanish between the two requests, and then there is no reply for it. Windows
        // that exist but are not mapped are left out, since programs also create windows that are
        // not meant to be seen.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) shown.push_back(children[child]);
    }
    return shown;
}

TEST_F(DesktopTest, AWindowDestroyedByAnotherProgramEndsTheGameAsClosingItDoes) {
    start(folder.path());
    // A connection of the test's own, so to the game the destruction comes from a stranger. The
    // call returns an object even when it fails, which is why the error is asked for next.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> display(
        xcb_connect(environment.value("DISPLAY").toUtf8().constData(), nullptr), &xcb_disconnect);
    ASSERT_EQ(xcb_connection_has_error(display.get()), 0);
    std::vector<xcb_window_t> windows;
    // The list is assigned inside the condition, so the windows that ended the wait are the ones
    // destroyed below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(windows = shownWindows(display.get())).empty(); }, 30'000))
        << game.readAll().toStdString();

    // As a window manager that fails does, or `xdotool windowclose`.
    for (const xcb_window_t window : windows) xcb_destroy_window(display.get(), window);
    // Requests are buffered on this side. Without the flush they might not be sent, and the wait
    // below would run out.
    xcb_flush(display.get());
    ASSERT_TRUE(game.waitForFinished(30'000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << game.readAll().toStdString();

    // The folder is free for the next game.
    start(folder.path());
    EXPECT_FALSE(game.waitForFinished(3000)) << game.readAll().toStdString();
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(30'000));
}

} // namespace
} // namespace orvanta
