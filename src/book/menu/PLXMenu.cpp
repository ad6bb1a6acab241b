/*
 * Builds the menu from its scene file and keeps its words and its music row up to date. init()
 * loads the root, hands it to the hub, then reads the label strings and binds the elements. A
 * change of language rewrites the labels and, as their widths change, places the music row anew.
 * How the music stands is asked of the audio manager each time, not remembered here.
 */
#include "book/menu/PLXMenu.h"

#include "book/model/LabelStrings.h"
#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXManager.h"
#include "book/runtime/Require.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"

namespace vantry {
namespace {

// Position plus width is the right edge only for an unscaled label anchored at its left.
float rightEdgeOf(const Node& label) {
    return label.getPositionX() + label.getContentSize().width;
}

}  // namespace

PLXMenu* PLXMenu::sharedPLXMenu() {
    static Immortal<RefPtr<PLXMenu>> menu(makeRef<PLXMenu>());
    return *menu;
}

bool PLXMenu::init() {
    // The reader has to be registered before the load, so that the loader can build the file's
    // root class.
    registerReaders<PLXMenuStudioReader>();
    root = SceneLoader::instance().load("PLX/ui/menu/menu_" + bookModel().getDevice() + ".csb");
    if (!root) root = PLXMenuStudio::create();
    setName("menuScene");
    hub().menuRootNode = root;
    addChild(root);
    createMenu();
    logLine("Menu initialized");
    return true;
}

void PLXMenu::createMenu() {
    initVariables();
    getUIReferences();
}

void PLXMenu::initVariables() {
    pageHolder = require(root, "pageHolder");
    panelHome = pageHolder->getPosition();
    panelOffset = {0, pageHolder->getContentSize().height};
    loadLabelStringsData();
}

void PLXMenu::loadLabelStringsData() {
    labelStrings = readLabelStrings();
}

void PLXMenu::updateLanguageForLabels() {
    const auto write = [this](ui::Text* label, std::string_view key) {
        if (label) label->setString(labelStrings[key][selected.language].asString());
    };
    write(labels.chapter, selected.chapterName);
    write(labels.language, "languages");
    write(labels.soundtrack, "ost");
    write(labels.music, "music");
    write(labels.share, "share");
    write(labels.contact, "contact");
    write(labels.moreApps, "moreApps");
    if (musicSpacing && labels.music) layOutMusicRow();
}

void PLXMenu::setNextLanguage() {
    const ValueVector& languages = bookModel().getLanguages();
    if (languages.empty()) return;
    // Wraps around: with three languages, index 2 goes to (2 + 1) % 3 = 0.
    languageIndex = (languageIndex + 1) % static_cast<int>(languages.size());
    selected.language = languages[languageIndex].asString();
    updateLanguageForLabels();
}

void PLXMenu::layOutMusicRow() {
    if (*musicSpacing == 0) {
        logLine("Warning: spaceBetweenMusicAndToggle is 0. Was it left out of the menu scene file?");
    }
    // With the music label at 100, 60 wide, and a spacing of 20, the "on" label goes to 180; if
    // that is 40 wide, "off" follows at 220.
    const float x = rightEdgeOf(*labels.music) + *musicSpacing;
    if (labels.musicOn) labels.musicOn->setPositionX(x);
    if (labels.musicOn && labels.musicOff) {
        labels.musicOff->setPosition({rightEdgeOf(*labels.musicOn), labels.musicOn->getPositionY()});
    }
    // The marker copies the position of a label, so it has to be set again after the labels move.
    if (musicMarker) showCurrentMusic();
    if (musicToggle) musicToggle->setPositionX(x);
}

void PLXMenu::toggleMusic(bool switchIt) {
    play(clicks.music);
    if (switchIt) audio().muteMusic(savedMusicVolume);
    showCurrentMusic();
}

void PLXMenu::showCurrentMusic() {
    if (audio().isMusicMuted()) {
        selectOFFMusic();
    } else {
        selectONMusic();
    }
}

void PLXMenu::showMusic(bool on) {
    ui::Text* active = on ? labels.musicOn : labels.musicOff;
    ui::Text* inactive = on ? labels.musicOff : labels.musicOn;
    // The scene file's elements decide how the state is shown: a marker moved onto the active
    // label, else a toggle whose first child is visible only when the music is off, else the
    // colours of the two labels.
    if (musicMarker && active) {
        musicMarker->setAnchorPoint(active->getAnchorPoint());
        musicMarker->setPosition(active->getPosition());
    } else if (musicToggle) {
        requireChildAt(musicToggle, 0)->setOpacity(on ? 0 : 255);
    } else if (active && inactive) {
        active->setTextColor(selectedItemColor);
        inactive->setTextColor(unselectedItemColor);
    }
}

}  // namespace vantry
