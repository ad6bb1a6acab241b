#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The priest ("cura") and his blood ("sangre") in slow motion ("camaralenta"), unseen until the page asks.
class View_chapter2_P26_cura : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P26_cura)

    void onEnter() override;

    /// Shows the two, unless they are shown already.
    void initSpine();
    /// Plays them from the beginning.
    void reset();

private:
    RefPtr<Skeleton> priestSkeleton;
    RefPtr<Skeleton> bloodSkeleton;
};
using View_chapter2_P26_curaReader = Reader<View_chapter2_P26_cura>;

}  // namespace vantry
