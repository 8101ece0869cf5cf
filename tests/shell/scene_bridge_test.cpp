/*
 * Changes a scene from the game's side and reads it through the nodes that the bridge hands to a
 * view, or acts on those nodes and looks at what reaches the game. The fixture builds one
 * component inside a panel, with one child of several kinds. Tests call sync after changing the
 * game's objects and before reading text, markup, activity or rows. Clicks and handler calls go
 * the other way and run the game's code without waiting for a sync.
 */
#include "engine/component.h"
#include "shell/scene_bridge.h"
#include "window/offscreen.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;

// Time stands still, so nothing that depends on the clock can change between two syncs.
struct StoppedClock : Clock {
    Instant now() const override { return {}; }
};

struct Offer : Panel {
    using Panel::Panel;
    Label title{this, "title"};
    Button buy{this, "buy"};
};

struct Stall : Component {
    // The name under which a view can call the handler. It takes two arguments, which the test of
    // unknown names relies on when it passes one.
    explicit Stall(Node& parent) : Component(parent, "Stall") { expose("order", &Stall::order); }

    void order(int amount, std::string what) { caption.setText(std::to_string(amount) + what); }

    Label caption{this, "caption"};
    Slider amount{this, "amount"};
    Input note{this, "note"};
    List<Offer> offers{this, "offers"};
};

// The order of the members matters: the scene refers to the clock, the bridge to the scene, and
// the view is a node that the bridge gave out. The trap comes first, so it is in place while the
// others are built.
struct SceneBridgeTest : testing::Test {
    WarningTrap warnings;
    StoppedClock clock;
    Scene scene{clock};
    Panel& panel = scene.add<Panel>(&scene.root(), "panel");
    Stall& stall = scene.add<Stall>(panel);
    SceneBridge bridge{scene};
    SceneNode& view = *bridge.view("Stall");
};

TEST_F(SceneBridgeTest, SignalsOnlyWhatChangedAndOnlyOnceEverythingIsUpToDate) {
    SceneNode* amount = view.node("amount");
    SceneNode* caption = view.node("caption");
    const QSignalSpy texts(caption, &SceneNode::textChanged);
    const QSignalSpy colors(caption, &SceneNode::colorChanged);
    QString captionWhenMoved;
    // This reads a second node in the middle of a sync. It would see the old caption if signals
    // went out before all nodes had their new values.
    QObject::connect(amount, &SceneNode::fractionChanged, [&] { captionWhenMoved = caption->text(); });

    stall.amount.setRange(10, 20);
    // 15 lies halfway between 10 and 20, hence the fraction of 0.5 below.
    stall.amount.setValue(15);
    stall.caption.setText("<img>");
    bridge.sync();
    // Nothing has changed since the first sync, so this one must not add to the signal counts.
    bridge.sync();

    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(colors.count(), 0);
    EXPECT_EQ(amount->fraction(), 0.5f);
    EXPECT_EQ(captionWhenMoved, "<img>");
    EXPECT_EQ(caption->markup(), "&lt;img&gt;");
}

TEST_F(SceneBridgeTest, TypedTextIsDrawnAsTypedAndTheGamesOwnColoursStillShow) {
    SceneNode* caption = view.node("caption");
    const std::vector<std::pair<std::string, QString>> typed{
        {"<b>Bold</b>", "&lt;b&gt;Bold&lt;/b&gt;"},
        {"<color=#FF0000>Red</color>", "&lt;color=#FF0000&gt;Red&lt;/color&gt;"},
        {"<img src=\"http://127.0.0.1:1/a.png\">", "&lt;img src=&quot;http://127.0.0.1:1/a.png&quot;&gt;"}};
    for (const auto& [text, drawn] : typed) {
        // The colour is passed beside the text, so it applies although tags inside the text are
        // shown as plain characters.
        stall.caption.setTypedText(text, "#00FF00");
        bridge.sync();
        EXPECT_EQ(caption->markup(), drawn);
        EXPECT_EQ(caption->color(), "#00FF00");
    }
    stall.caption.setText("<color=#FF0000>Red</color>");
    bridge.sync();
    EXPECT_EQ(caption->markup(), "<font color=\"#FF0000\">Red</font>") << "the game's own colour tag";
    // The characters equal those set just before, so comparing the text alone would find no change
    // and leave the colour tag at work. Whether the text was typed has to count as part of it.
    stall.caption.setTypedText("<color=#FF0000>Red</color>");
    bridge.sync();
    EXPECT_EQ(caption->markup(), "&lt;color=#FF0000&gt;Red&lt;/color&gt;") << "the same text, now typed";
}

TEST_F(SceneBridgeTest, AComponentIsHiddenAndRaisedWithItsPanel) {
    // The component itself is not touched. Its view has to follow the panel that holds it.
    panel.hide();
    bridge.sync();
    EXPECT_FALSE(view.active());

    panel.show();
    bridge.sync();
    EXPECT_TRUE(view.active());
    EXPECT_EQ(view.order(), panel.state().order);
}

TEST_F(SceneBridgeTest, AHandleOutlivesItsRowAndFindsTheNextOne) {
    stall.offers.resize(3);
    stall.offers[2].title.setText("old");
    // The handler destroys the row that owns the button while that button's click is still being
    // handled.
    stall.offers[2].buy.onClick = [this] { stall.offers.clear(); };
    SceneNode* title = view.node("offers/2/title");
    SceneNode* buy = view.node("offers")->at(2)->node("buy");
    const QSignalSpy removals(view.node("offers")->rows(), &QAbstractItemModel::rowsRemoved);
    const QSignalSpy resets(view.node("offers")->rows(), &QAbstractItemModel::modelReset);

    buy->click();
    // The row is gone but no sync has told the view so. A click through the old handle must then
    // do nothing.
    buy->click();
    bridge.sync();
    EXPECT_EQ(title->text(), "");
    EXPECT_FALSE(title->active());

    // The handle taken before the clearing is used again: it goes by place, so it finds the new
    // third row.
    stall.offers.resize(4);
    stall.offers[2].title.setText("new");
    bridge.sync();
    EXPECT_EQ(title->text(), "new");
    EXPECT_EQ(view.node("offers")->rows()->rowCount(), 4);
    // Three rows left in one removal, and the model was not reset, so a view can keep what it has
    // built for rows that stay.
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(SceneBridgeTest, RefusedTypingIsTakenBack) {
    // The game answers typing by emptying the field, so its own text ends as it was before the
    // edit. The signal must come all the same, or a field on screen would keep showing the refused
    // "no".
    stall.note.onChanged = [this](const std::string&) { stall.note.setText(""); };
    SceneNode* note = view.node("note");
    note->edit("no");

    const QSignalSpy texts(note, &SceneNode::textChanged);
    bridge.sync();
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(note->text(), "");
}

TEST_F(SceneBridgeTest, ActionsReachTheGameAndTheirFailuresTheLog) {
    std::vector<std::string> traces;
    scene.log().listen([&](const LogLine& line) { traces.push_back(line.trace); });
    // The exception must not escape from the click. It is expected in the log, with the path of
    // the node that was clicked as its trace.
    stall.offers.add().buy.onClick = [] { throw std::runtime_error("Sold out."); };
    const QSignalSpy actions(&bridge, &SceneBridge::acted);

    view.call("order", 3, " figs");
    view.node("offers/0/buy")->click();

    EXPECT_EQ(stall.caption.text(), "3 figs");
    EXPECT_THAT(traces, ElementsAre(testing::EndsWith(" in Stall/offers/0/buy")));
    // The failed click counts as an action just like the call that succeeded.
    EXPECT_EQ(actions.count(), 2);
}

TEST_F(SceneBridgeTest, UnknownNamesAreWarnings) {
    // An unknown component still gives a node that can be asked for children, and the whole chain
    // leads to a single warning.
    bridge.view("Stable")->node("caption");
    view.node("captoin");
    view.at(0);
    view.call("order", 1);
    // Asked for while the list is empty, when the row itself is missing too. The row is added and
    // synced before the warnings are read, and the wrong name below it must be among them.
    view.node("offers/0/titel");
    stall.offers.add();
    bridge.sync();

    EXPECT_EQ(warnings.take().join('\n').toStdString(), "The scene has no component Stable.\n"
                                                        "The scene has no node Stall/captoin.\n"
                                                        "The scene has no node Stall/0.\n"
                                                        "Stall has no handler \"order\" of 1 arguments.\n"
                                                        "The scene has no node Stall/offers/0/titel.");
}

} // namespace
} // namespace orvanta
