#pragma once

#include <memory>
#include <string>

#include "book/model/PLXBookModel.h"
#include "book/model/PLXDevice.h"
#include "book/runtime/PLXNativeAlert.h"
#include "platform/scene/Director.h"

namespace vantry {

class PLXAudioManager;
class PLXPageControls;

enum class Direction { forward = 0, back = 1 };

/// The navigation hub: builds each page's scene, turns pages, and leads everyone to the model and the sound.
class PLXManager {
public:
    static constexpr PerDevice<float> pageTurnTime{.tablet = 1.0f, .phone = 0.8f};

    static PLXManager* sharedPLXManager();
    PLXManager();

    PLXBookModel* getBookModel() const { return bookModel.get(); }
    PLXAudioManager* getAudioManager() const { return audioManager; }
    Scene* getCurrentScene() const { return currentScene; }
    bool isIpad() const { return bookModel->getDevice() == "ipad"; }

    // Showing pages

    /// Replaces the intro with the saved page.
    void startupPage();
    std::string pathForSceneOfPage() const;
    /// Builds a page's scene, with the controls and the menu above it, but does not run it.
    Scene* loadSceneNamed(const std::string& path);
    void loadScene(Direction direction);
    /// Shows a scene of the current chapter that is no page of the model, and leaves the music alone.
    void loadExtraScene(const std::string& pageSuffix, Direction direction);
    void forcePageReload();

    // Turning

    void turnForwardPage();
    void turnBackPage();
    /// Jumps, whatever `canTurnPage` says.
    void turnToPage(int page, int chapter, Direction direction);
    void setCanTurnPage(bool allowed) { canTurnPage = allowed; }
    void setCanSwipe(bool allowed);
    /// Hides the arrow that would lead out of the book.
    void shouldShowPageControls();

    bool isComingFromRightPage() const { return comingFromRightPage; }
    void setComingFromRightPage(bool value) { comingFromRightPage = value; }
    void setComingFromLeftPage(bool value) { comingFromLeftPage = value; }

    // The next transition; a page turn unless one of these is asked for. Every page resets them on entering.

    void setFadeTransition(bool on) { fadeRequested = on; }
    void setCrossFadeTransition(bool on) { crossFadeRequested = on; }
    void setSlideInTransition(bool on) { slideInRequested = on; }
    void setFadeTransitionColor(Color color) { fadeTransitionColor = color; }
    void setFadeTransitionTime(float seconds) { fadeTransitionTime = seconds; }
    void setCrossFadeTransitionTime(float seconds) { crossFadeTransitionTime = seconds; }
    void setSlideInTransitionTime(float seconds) { slideInTransitionTime = seconds; }
    void setPageTurnTransitionTime(float seconds) { pageTurnTransitionTime = seconds; }

    // Everything else

    void showMenu();
    void changeLanguage(const std::string& code) { bookModel->setLanguage(code); }
    void askNotificationPermission();
    void bookInfo() const;
    void currentPageInfo() const;

    /// Of the scene that was built last, which may not have entered yet. The scene graph owns them.
    Node* currentPageNode = nullptr;
    PLXPageControls* pageControls = nullptr;
    Node* menuRootNode = nullptr;

    /// Off from a turn until the next page enters, and while the menu is open.
    bool canTurnPage = false;
    /// A page clears this just before it turns, to carry its ambient loop over to the next.
    bool stopAmbientOnPageLoad = false;

private:
    std::string pathForScene(const std::string& pageSuffix) const;
    Node* loadPageRoot(const std::string& path) const;
    void addMenu();
    void addStartCover();
    void startPageMusic();
    void showScene(const std::string& path, Direction direction);
    void turnTo(int chapter, int page, Direction direction);
    void showFirstRunAlerts();
    void makeRate(int tag, PLXNativeAlert::ButtonType button);

    std::unique_ptr<PLXBookModel> bookModel;
    PLXAudioManager* audioManager = nullptr;
    Scene* currentScene = nullptr;

    bool fadeRequested = false;
    bool crossFadeRequested = false;
    bool slideInRequested = false;
    Color fadeTransitionColor = Color::black();
    float fadeTransitionTime = 0;
    float crossFadeTransitionTime = 0;
    float slideInTransitionTime = 0;
    float pageTurnTransitionTime = 0;

    bool comingFromRightPage = false;
    bool comingFromLeftPage = false;
    bool firstLoad = true;
    bool loadingExtraScene = false;
};

/// The hub and its two services, for short.
inline PLXManager& hub() {
    return *PLXManager::sharedPLXManager();
}

inline PLXBookModel& bookModel() {
    return *hub().getBookModel();
}

inline PLXAudioManager& audio() {
    return *hub().getAudioManager();
}

}  // namespace vantry
