#pragma once

#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Reader.h"

namespace vantry {

/// Shown on a tablet in place of a page whose scene file cannot be built, so that the reader can turn past
/// it.
class PLXNotFoundPage : public PLXTextPage {
public:
    PLX_SCENE_CLASS(PLXNotFoundPage)
};
using PLXNotFoundPageReader = Reader<PLXNotFoundPage>;

/// The same on a phone.
class PLXiPhoneNotFound : public PLXTextPage {
public:
    PLX_SCENE_CLASS(PLXiPhoneNotFound)

    bool init() override {
        addTouchListener({.began = [](Touch*, Event*) { return true; }});
        return PLXTextPage::init();
    }
};
using PLXiPhoneNotFoundReader = Reader<PLXiPhoneNotFound>;

}  // namespace vantry
