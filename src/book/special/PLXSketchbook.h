#pragma once

#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Reader.h"
#include "book/runtime/TouchHandlers.h"
#include "book/toolkit/PLXScratch.h"

namespace vantry {

/// A page without words, whose scene may hold drawings to scratch off.
class PLXSketchbook : public PLXTextPage, public TouchHandlers {
public:
    PLX_SCENE_CLASS(PLXSketchbook)

    bool init() override {
        if (!PLXTextPage::init()) return false;
        addTouchListener(touchHandlersOf(this));
        registerReaders<PLXScratchReader>();
        return true;
    }

    void onEnter() override {
        PLXTextPage::onEnter();
        removeText();
    }
};
using PLXSketchbookReader = Reader<PLXSketchbook>;

}  // namespace vantry
