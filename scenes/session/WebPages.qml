import QtQuick
import QtWebEngine
import Orvanta
import "../kit"

// The browser behind `WebViews` (src/shell/web_view_host.h): one view for the open page, and one over it
// for each window that the page opens. Nothing is kept on disk.
Item {
    id: pages

    readonly property var page: WebViews.page
    property Item view: null
    property WebEngineProfile profile: null
    property int session: -1

    function stageOf(item: Item): Item {
        return !item || item instanceof Stage ? item : stageOf(item.parent);
    }

    function reopen() {
        view?.destroy();
        view = null;
        if (!page.address)
            return;
        if (session !== page.session) {
            // A profile has to outlive its views.
            profile?.destroy(1000);
            profile = profiles.createObject(pages);
            session = page.session;
        }
        if (page.userAgent)
            profile.httpUserAgent = page.userAgent;

        view = views.createObject(area, { page, profile });
        view.userScripts.collection = page.scripts.map(sourceCode => ({
            sourceCode, injectionPoint: WebEngineScript.DocumentCreation, worldId: WebEngineScript.MainWorld
        }));
        view.url = page.address;
        view.forceActiveFocus();
    }

    onPageChanged: reopen()

    Binding {
        target: WebViews
        property: "pixelsPerUnit"
        value: pages.stageOf(pages)?.scale ?? 1
    }

    Connections {
        target: WebViews

        function onEvaluationRequested(evaluation: int, script: string) {
            const host = WebViews;
            pages.view.runJavaScript(script, value => host.answer(evaluation, value));
        }
    }

    // Undoes the stage's scale and zooms the page instead, so that its text stays crisp.
    Item {
        id: area
        x: WebViews.frame.x * scale
        y: WebViews.frame.y * scale
        width: WebViews.frame.width
        height: WebViews.frame.height
        scale: 1 / WebViews.pixelsPerUnit
        transformOrigin: Item.TopLeft
        visible: WebViews.shown
    }

    Component {
        id: profiles
        WebEngineProfile { offTheRecord: true }
    }

    Component {
        id: views

        WebEngineView {
            id: browser

            required property var page
            property bool loaded: false

            objectName: "webPage"
            anchors.fill: parent
            opacity: loaded ? 1 : 0
            backgroundColor: Theme.well
            zoomFactor: loaded ? WebViews.pixelsPerUnit : 1
            settings.javascriptCanOpenWindows: page.windowsFromScripts

            onLoadingChanged: load => {
                if (load.status === WebEngineView.LoadStartedStatus)
                    return;
                loaded = true;
                if (browser === pages.view)
                    WebViews.finishLoading(page.number, load.status === WebEngineView.LoadSucceededStatus);
            }
            onNavigationRequested: request => {
                // Not in the page's windows, where even the first load counts as a link.
                const link = request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation;
                if (link && page.externalLinks && browser === pages.view) {
                    request.reject();
                    WebViews.openExternally(request.url);
                }
            }
            onNewWindowRequested: request => {
                if (page.externalLinks && request.destination === WebEngineNewWindowRequest.InNewTab)
                    WebViews.openExternally(request.requestedUrl);
                else if (page.multipleWindows)
                    request.openIn(views.createObject(browser, { page, profile }));
            }
            onWindowCloseRequested: if (browser !== pages.view) browser.destroy() // qmllint disable unqualified
            onContextMenuRequested: request => request.accepted = true
            // A poll that a page cannot answer yet is no news.
            onJavaScriptConsoleMessage: {}
        }
    }
}
