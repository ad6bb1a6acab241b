#pragma once

#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Reader.h"
#include "book/runtime/Require.h"
#include "book/runtime/SoundEffects.h"
#include "book/runtime/TouchHandlers.h"
#include "platform/action/Actions.h"

namespace vantry {

/// A page of the story. It sees every touch after its elements and the swipe detector have.
///
/// Turn requests reach a page only once it has entered, so its overrides may rely on what `onEnter` found.
class StoryPage : public PLXTextPage, public TouchHandlers {
public:
    bool init() override;

protected:
    /// The readers of the classes that the page's scene file names; the loader builds those nodes next.
    virtual void registerElements() {}
    /// At the page's place in the drawing order, unless overridden.
    virtual void listenForTouches();

    /// The node "background", which holds the picture and moves or zooms as one.
    Node* background() { return require(this, "background"); }
    /// A node of the picture, by its path below "background".
    template <class T = Node>
    T* inBackground(std::string_view path) {
        return require<T>(background(), path);
    }

    /// Hands the text to "textPH", so that it zooms and fades with the picture. Returns that holder, on whose
    /// origin a phone centres the text.
    Node* moveTextIntoPicture();

    /// Loads a dialog into a holder that stays transparent until its beat. Returns the holder.
    Node* loadHiddenDialog(int index, Node* holder);

    /// The turn that closes a chapter: through black, and made as `whenTurningIsAllowed` says.
    void turnForwardWithFade(float seconds);

    /// Sets the music parameter that the book model names for this page.
    static void setPageTrack(float value);
};

/// A page of chapter 1 whose number steers the music on tablets.
class ScoredPage : public StoryPage {
public:
    void onEnter() override;
};

}  // namespace vantry
