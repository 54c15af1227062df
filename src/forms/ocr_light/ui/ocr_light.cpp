/*
 * Holds the starting traits and the two fill helpers that the light-vehicle sheets share. The
 * traits are returned by value, so each sheet changes its own copy.
 */
#include "forms/ocr_light/ui/ocr_light.h"

#include "base/text_helpers.h"
#include "forms/ocr/ocr_sheet_state.h"
#include "forms/ocr/ui/OcrSheetForm.h"
#include "forms/ocr_light/ui/OCRFormK1_2009.h"
#include "forms/ocr_light/ui/OCRFormK2S_2009.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "forms/ocr_light/ui/OCRFormK3_2009.h"
#include "lmstool/ui/screen.h"

namespace lm::forms
{

OcrSheetTraits OcrLight_BaseTraits()
{
    OcrSheetTraits t;
    t.ocrSet = 1;
    t.topDivisor = 10;
    t.certFormDigit = false;
    t.plateTagsAtLoad = true;
    t.plateFill = OcrPlateFill::Plated;
    t.plateFirst = 0;
    t.plateMarkFirst = 3;
    t.kiboMarkFirst = 0;
    t.chassisMidForm = true;
    t.chassisUpper = true;
    t.chassisDigitsOnly = true;
    t.comboOffersNoPrint = false;
    t.datesWithoutExitKey = {0};
    return t;
}

void OcrLight_UseBoxes(OcrSheetState& st, int useBox, int businessBox, bool infantThree)
{
    const SharyoRec& v = st.sharyo;
    // Stored uses 0 and 1 move up by one, while 3 stays 3. Another value leaves the box as it was.
    if (v.用途 == 0 || v.用途 == 1 || v.用途 == 3)
        st.setImText2(useBox, QString::number(v.用途 == 3 ? 3 : v.用途 + 1));
    // The infant test comes first, so with infantThree a use of 4 writes 3 whatever 自事 holds.
    if (infantThree && v.用途 == 4)
        st.setImText2(businessBox, QStringLiteral("3"));
    else if (v.自事 == 0 || v.自事 == 1)
        st.setImText2(businessBox, QString::number(v.自事 + 1));
}

void OcrLight_Examinee(OcrSheetState& st, const OcrSettings& cfg, int first)
{
    // With another setting both fields keep their content.
    if (cfg.examinee != 1)
        return;
    st.setText1(first, Text_JoinLines(cfg.examineeName, 2));
    st.setText1(first + 1, Text_JoinLines(cfg.examineeAddress, 2));
}

} // namespace lm::forms
