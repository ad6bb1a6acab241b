/*
 * Makes the classes that can be the root of a page known to the scene loader, in one function that
 * is a series of type lists. A scene file names its root class, and the registered reader is how
 * the loader gets from that name to an object, so loadInstances has to run before the first page
 * is loaded. Each reader is an alias declared beside its class, which is why so many page headers
 * are included. Elements inside a page are left out, because StoryPage::init asks the page itself
 * for them.
 */
#include "book/pages/ScenesDeclarations.h"

#include "book/pages/PaintingPages.h"
#include "book/pages/PlainPages.h"
#include "book/pages/chapter1/FiresidePages.h"
#include "book/pages/chapter1/chapter1_p10.h"
#include "book/pages/chapter1/chapter1_p14.h"
#include "book/pages/chapter1/chapter1_p15.h"
#include "book/pages/chapter1/chapter1_p19.h"
#include "book/pages/chapter1/chapter1_p2.h"
#include "book/pages/chapter1/chapter1_p20.h"
#include "book/pages/chapter1/chapter1_p26.h"
#include "book/pages/chapter1/chapter1_p4.h"
#include "book/pages/chapter1/chapter1_p4_iphone.h"
#include "book/pages/chapter1/chapter1_p5.h"
#include "book/pages/chapter1/chapter1_p6.h"
#include "book/pages/chapter1/chapter1_p8.h"
#include "book/pages/chapter2/chapter2_p10.h"
#include "book/pages/chapter2/chapter2_p11.h"
#include "book/pages/chapter2/chapter2_p12.h"
#include "book/pages/chapter2/chapter2_p13.h"
#include "book/pages/chapter2/chapter2_p15.h"
#include "book/pages/chapter2/chapter2_p16.h"
#include "book/pages/chapter2/chapter2_p17.h"
#include "book/pages/chapter2/chapter2_p19.h"
#include "book/pages/chapter2/chapter2_p2.h"
#include "book/pages/chapter2/chapter2_p20.h"
#include "book/pages/chapter2/chapter2_p21.h"
#include "book/pages/chapter2/chapter2_p23.h"
#include "book/pages/chapter2/chapter2_p24.h"
#include "book/pages/chapter2/chapter2_p26.h"
#include "book/pages/chapter2/chapter2_p27.h"
#include "book/pages/chapter2/chapter2_p29.h"
#include "book/pages/chapter2/chapter2_p3.h"
#include "book/pages/chapter2/chapter2_p5.h"
#include "book/pages/chapter2/chapter2_p7.h"
#include "book/pages/chapter2/chapter2_p8.h"
#include "book/pages/chapter2/chapter2_p9.h"
#include "book/pages/chapter3/chapter3_p10.h"
#include "book/pages/chapter3/chapter3_p11.h"
#include "book/pages/chapter3/chapter3_p12.h"
#include "book/pages/chapter3/chapter3_p13.h"
#include "book/pages/chapter3/chapter3_p2.h"
#include "book/pages/chapter3/chapter3_p4.h"
#include "book/pages/chapter3/chapter3_p5.h"
#include "book/pages/chapter3/chapter3_p6.h"
#include "book/pages/cover/cover_p1.h"
#include "book/pages/cover/cover_p2.h"
#include "book/pages/credits/credits_p1.h"
#include "book/pages/credits/credits_p2.h"
#include "book/pages/portadilla.h"
#include "book/pages/sketchbook/sketchbook_p7.h"
#include "book/pages/sketchbook/sketchbook_p9.h"
#include "book/special/NotFoundPages.h"
#include "book/special/PLXAdPage.h"
#include "book/special/PLXDragPage.h"
#include "book/special/PLXEndOfVolume.h"
#include "book/special/PLXRemoteAdPage.h"
#include "book/special/PLXSketchbook.h"
#include "book/special/PLXSpam.h"
#include "book/toolkit/PLXParentalControl.h"
#include "book/toolkit/PLXSpinner.h"

namespace vantry {

void ScenesDeclarations::loadInstances() {
    // Roots that belong to no single chapter. A toolkit class that serves as an element is
    // registered by the page that uses it instead, as RooftopsPage does with PLXParallax.
    registerReaders<PLXAdPageReader, PLXNotFoundPageReader, PLXEndOfVolumeReader, PLXiPhoneNotFoundReader,
                    PLXSpamReader, PLXDragPageReader, PLXSketchbookReader, PLXParentalControlReader,
                    PLXRemoteAdPageReader, PLXSpinnerReader>();
    // The last two have no header of their own: PLX_PLAIN_PAGE makes both class and alias in
    // PlainPages.h.
    registerReaders<cover_p1Reader, cover_p2Reader, cover_p3Reader, cover_p4Reader>();
    // Page 4 has two classes, and both are registered whatever the device, so the scene file that
    // is loaded decides between them. Pages 7, 9, 12 and 18 come from FiresidePages.h, and 11 and
    // 21 from PaintingPages.h.
    registerReaders<portadillaReader, chapter1_p2Reader, chapter1_p3Reader, chapter1_p4Reader,
                    chapter1_p4_iphoneReader, chapter1_p5Reader, chapter1_p6Reader, chapter1_p7Reader,
                    chapter1_p8Reader, chapter1_p9Reader, chapter1_p10Reader, chapter1_p11Reader,
                    chapter1_p12Reader, chapter1_p13Reader, chapter1_p14Reader, chapter1_p15Reader,
                    chapter1_p16Reader, chapter1_p17Reader, chapter1_p18Reader, chapter1_p19Reader,
                    chapter1_p20Reader, chapter1_p21Reader, chapter1_p22Reader, chapter1_p23Reader,
                    chapter1_p24Reader, chapter1_p25Reader, chapter1_p26Reader>();
    // Pages 2 to 29 without a gap. Those with no include of their own, such as 4, 6 and 14, come
    // from PlainPages.h.
    registerReaders<chapter2_p2Reader, chapter2_p3Reader, chapter2_p4Reader, chapter2_p5Reader,
                    chapter2_p6Reader, chapter2_p7Reader, chapter2_p8Reader, chapter2_p9Reader,
                    chapter2_p10Reader, chapter2_p11Reader, chapter2_p12Reader, chapter2_p13Reader,
                    chapter2_p14Reader, chapter2_p15Reader, chapter2_p16Reader, chapter2_p17Reader,
                    chapter2_p18Reader, chapter2_p19Reader, chapter2_p20Reader, chapter2_p21Reader,
                    chapter2_p22Reader, chapter2_p23Reader, chapter2_p24Reader, chapter2_p25Reader,
                    chapter2_p26Reader, chapter2_p27Reader, chapter2_p28Reader, chapter2_p29Reader>();
    // Pages 2 to 13. A new page needs its reader in one of these lists as well as its class.
    registerReaders<chapter3_p2Reader, chapter3_p3Reader, chapter3_p4Reader, chapter3_p5Reader,
                    chapter3_p6Reader, chapter3_p7Reader, chapter3_p8Reader, chapter3_p9Reader,
                    chapter3_p10Reader, chapter3_p11Reader, chapter3_p12Reader, chapter3_p13Reader>();
    // Here biografia_p2 is a PaintingPage and sketchbook_p1 a plain page.
    registerReaders<sketchbook_p1Reader, sketchbook_p7Reader, sketchbook_p9Reader, biografia_p2Reader,
                    credits_p1Reader, credits_p2Reader>();
}

}  // namespace vantry
