#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "book/model/PLXBannerImageModel.h"
#include "book/runtime/MenuEvents.h"
#include "book/runtime/Reader.h"
#include "platform/base/Value.h"
#include "platform/render/RenderTexture.h"
#include "platform/sound/Sound.h"

namespace vantry {

namespace ui {
class Button;
class Text;
}  // namespace ui
class PLXScrollView;

/// The root of the menu's scene file.
class PLXMenuStudio : public Node {
public:
    PLX_SCENE_CLASS(PLXMenuStudio)
};
using PLXMenuStudioReader = Reader<PLXMenuStudio>;

/// The panel that slides up over the paused, blurred page: chapters, pages, language, music, mail and a
/// banner. It lives as long as the process, and moves from scene to scene. Every step is virtual, so that a
/// subclass can replace any one. What its scene file holds is told in docs/formats/menu.md.
class PLXMenu : public Node, public MenuEvents {
public:
    /// A plain menu, apart from the book's own `PLXMenuScene`.
    static PLXMenu* sharedPLXMenu();
    bool init() override;
    void update(float dt) override { updateFadeMusic(dt); }

    /// Goes to the top of a page's new scene. If it was showing over the old page, it is simply gone.
    void moveToScene(Scene& scene);

    /// Only when it is closed.
    virtual void showMenu();
    /// Only when it is fully open. Goes on to the page and the language that were chosen.
    virtual void hideMenu();
    /// The same, but with no slide, and the page starts afresh.
    virtual void hideMenuAndForceReload();

    void setThumbnailsScale(float scale) { thumbnailScale = scale; }
    void setAutoscrollDisplacementTime(float seconds) { selectionScrollTime = seconds; }
    void setSpaceBetweenthumbnails(float space) { thumbnailSpacing = space; }

protected:
    using Name = const std::string&;

    // Labels, music and language: PLXMenu.cpp

    virtual void createMenu();
    virtual void initVariables();
    virtual void loadLabelStringsData();
    virtual void updateLanguageForLabels();
    virtual void setNextLanguage();
    /// Without `switchIt`, only shows how the music stands.
    virtual void toggleMusic(bool switchIt);
    virtual void selectONMusic() { showMusic(true); }
    virtual void selectOFFMusic() { showMusic(false); }

    // Finding the scene file's elements: PLXMenuBinding.cpp

    virtual void getUIReferences();
    virtual void loadBackground(Name name);
    virtual void loadChapterLabel(Name name);
    virtual void loadChapterRightButton(Name name);
    virtual void loadChapterLeftButton(Name name);
    virtual void loadLanguageLabel(Name name);
    virtual void loadNextLanguageButton(Name name);
    virtual void loadBannerImageButton(Name name);
    virtual void loadShareLabel(Name name);
    virtual void loadContactLabel(Name name);
    virtual void loadMusicLabel(Name name);
    virtual void loadMusicOnLabel(Name name);
    virtual void loadMusicOffLabel(Name name);
    virtual void loadSelectedMenuItemSprite(Name name);
    virtual void loadToggleMusicSprite(Name name);
    virtual void loadBSOLabel(Name name);  // "banda sonora original": the soundtrack
    virtual void loadMoreAppsLabel(Name name);
    virtual void loadCloseMenuButton(Name name);
    virtual void loadSelectedMenuItemColorLabel(Name name);
    virtual void loadUnselectedMenuItemColorLabel(Name name);
    virtual void loadSelectedThumbnailColorLabel(Name name);
    virtual void loadSelectedThumbnailBackgroundSprite(Name name);
    virtual void loadSpaceBetweenMusicAndToggle(Name name);

    // What a touch on each does: PLXMenuTouches.cpp

    virtual void setBackgroundTouch() {}
    virtual void setChapterLabelTouch() { play(clicks.chapter); }
    virtual void setChapterRightButtonTouch();
    virtual void setChapterLeftButtonTouch();
    virtual void setLanguageLabelTouch();
    virtual void setNextLanguageButtonTouch();
    virtual void setBannerImageButtonTouch();
    virtual void setShareLabelTouch();
    virtual void setContactLabelTouch();
    virtual void setMusicLabelTouch() { toggleMusic(true); }
    virtual void setMusicOnLabelTouch() { toggleMusic(true); }
    virtual void setMusicOffLabelTouch() { toggleMusic(true); }
    virtual void setBSOLabelTouch() { play(clicks.share); }
    virtual void setCloseMenuButtonTouch();

    // Opening and closing, in the order they happen: PLXMenuOpening.cpp

    virtual void showMenuManagerLogic();
    virtual void showMenuAudioLogic();
    virtual void showMenuMainLogic();
    virtual void menuButtonHideAnimationStart();
    virtual void pageControlsHideAnimationStart();
    virtual void menuButtonHideAnimationEnded() { showMenuAnimationStart(); }
    virtual void showMenuAnimationStart();
    virtual void showMenuAnimationEnded();
    virtual void hideMenuAudioLogic();
    virtual void hideMenuMainLogic();
    virtual void hideMenuAnimationStart();
    virtual void hideMenuAnimationEnded();
    virtual void menuButtonShowAnimationStart();
    virtual void pageControlsShowAnimationStart();
    virtual void turnToPageLogic();
    virtual void menuButtonShowAnimationEnded();
    virtual void controlNodesRecursively(Node* node, bool pause);
    virtual void controlScenePhysics(bool pause);
    virtual void updateFadeMusic(float dt);

    // The strip of pages: PLXMenuThumbnails.cpp

    virtual void loadThumbnailsScrollView(Name name);
    virtual void createThumbnails();
    virtual void setThumbnailsProperties();
    virtual void generateThumbnails();
    virtual void createPageNumberInThumbnail(ui::Button* /*button*/, int /*index*/) {}
    virtual void setThumbnailListener(ui::Button* button, int index);
    virtual void selectThumbnailLogic(int index, bool immediate);
    virtual void setAutoscrollDisplacementTimeLogic();
    /// Highlights the selected page.
    virtual void selectThumbnail();

    // Chapters: PLXMenuChapters.cpp

    virtual void changeChapterTo(int delta);
    virtual void updateChapterButtonsVisibility();
    virtual void loadChapterImages(Name name);
    /// Cross-fades from the chapter that lies `delta` before the current one.
    virtual void updateChapterImage(int delta);

    // The banner: PLXMenuBanner.cpp

    virtual void loadBannerImages();
    virtual void changeBannerImage();
    virtual void onBannerChangeImageFinished();

    // The blurred page: PLXMenuBlur.cpp

    virtual void createBlur();
    virtual void takeScreenshot();
    virtual void processScreenshot();
    virtual void makeBlurFromScreenshot();
    virtual void normalizeBlurSprite();
    virtual void addBlurSprite();

    /// The book sets none of these.
    struct {
        FMOD::Sound chapter, language, banner, share, music, thumbnail, close;
    } clicks;
    std::function<void()> onShow;

    /// An element with a gate acts only while that is true.
    struct {
        bool background = false;
        bool nextChapter = false;
        bool previousChapter = false;
        bool music = true;
        bool language = false;
    } gates;

    bool attenuatedScroll = true;
    bool timeFromTouch = true;

private:
    static constexpr float showDuration = 0.7f;
    static constexpr float hideDuration = 0.7f;
    static constexpr const char* stripPlaceholderName = "scrollViewPlaceHolderLayout";

    enum class State { closed, opening, open, closing };

    /// Where the reader is, or wants to be. Chapters and pages count from 1.
    struct Choice {
        int chapter = 0;
        int page = 0;
        std::string chapterName;
        std::string language;
    };

    /// How an element answers the end of a touch.
    struct Reaction {
        void (PLXMenu::*hook)();
        const bool* gate = nullptr;
        /// A button has to hear the end too, or it would stay pressed.
        bool stopsPropagation = true;
    };

    struct Banner {
        PLXBannerImageModel entry;
        Sprite* sprite = nullptr;
    };

    template <class T = Node>
    T* bind(Name name, Reaction reaction);
    void listen(Node* element, Reaction reaction);
    static void play(FMOD::Sound click);

    void layOutMusicRow();
    void showMusic(bool on);
    void showCurrentMusic();

    bool isUsable() const;
    void shiftThumbnailBackground(float screens);
    void stopBanner();
    void endShowing();
    void vanish();

    ui::Button* createThumbnail(const std::string& file, int index);
    void onThumbnailTapped(int index);
    static void loadNextInto(Banner& banner);

    State state = State::closed;
    Choice atOpen;
    Choice selected;
    int languageIndex = 0;
    Value labelStrings;

    // The scene file's nodes, which stay below the menu for good. All but the first four may be null.
    Node* root = nullptr;
    Node* pageHolder = nullptr;
    ui::Button* nextChapterArrow = nullptr;
    ui::Button* previousChapterArrow = nullptr;
    Node* bannerButton = nullptr;
    Node* musicMarker = nullptr;
    Node* musicToggle = nullptr;
    struct {
        ui::Text *chapter, *language, *share, *contact, *music, *musicOn, *musicOff, *soundtrack, *moreApps;
    } labels{};

    Vec2 panelHome;
    Vec2 panelOffset;
    Color selectedItemColor{0, 0, 255};
    Color unselectedItemColor{166, 166, 166};
    Color selectedThumbnailColor{0, 255, 0};
    std::optional<float> musicSpacing;

    float musicTargetVolume = 0.1f;
    float savedMusicVolume = 0.1f;

    /// From the start of an opening until the panel is out of sight again.
    PLXScrollView* strip = nullptr;
    RefPtr<Node> thumbnailBackground;
    RefPtr<Node> thumbnailBorder;
    /// 0 until the first thumbnail has been measured.
    float thumbnailScale = 0;
    float thumbnailSpacing = 20;
    float thumbnailWidth = 0;
    float selectionScrollTime = 2;

    std::vector<RefPtr<Sprite>> chapterImages;
    Sprite* frontChapterImage = nullptr;
    Sprite* backChapterImage = nullptr;

    Banner shownBanner;
    Banner nextBanner;

    RefPtr<RenderTexture> fullTarget;
    RefPtr<RenderTexture> smallTarget;
    RefPtr<Sprite> blurSprite;
};

}  // namespace vantry
