/*
 * Fills the registry passed in by the caller, pairing each ScreenId of this area with the class
 * that builds its screen. Six ids have a class of their own; the seven OCR sheet ids share
 * OcrSheetForm and differ by the traits object given to its constructor.
 */
#include "forms/ui/form_screens.h"

#include "forms/attorney/ui/IninPrtForm.h"
#include "forms/insurance/ui/HokListForm.h"
#include "forms/insurance/ui/HokprtForm.h"
#include "forms/insurance/ui/SonpoMstForm.h"
#include "forms/ocr/ui/OcrSheetForm.h"
#include "forms/ocr_light/ui/OCRFormK1_2009.h"
#include "forms/ocr_light/ui/OCRFormK2S_2009.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "forms/ocr_light/ui/OCRFormK3_2009.h"
#include "forms/ui/OCRPaperSelForm.h"
#include "forms/weight_tax/ui/JuryoForm.h"
#include "lmstool/ui/screen.h"

namespace lm::forms
{

namespace
{

// Each OCR sheet under its id, made with the traits of that id.
template <ScreenId... Ids>
void registerSheets(ScreenRegistry& screens, std::initializer_list<const OcrSheetTraits*> traits)
{
    // The id arrives as an integral_constant, so its value can serve as a template argument
    // although the traits are searched at run time. Traits are matched by their screen field, so
    // their order in the list is free; an id with no matching traits is registered by nobody and
    // without a message. The factory keeps only the pointer, so the traits must outlive the
    // registration.
    const auto one = [&screens, &traits](auto id) {
        for (const OcrSheetTraits* t : traits)
            if (t->screen == decltype(id)::value)
                Screen_Register<decltype(id)::value, OcrSheetForm>(screens,
                                                                   [t] { return new OcrSheetForm(*t); });
    };
    (one(std::integral_constant<ScreenId, Ids>{}), ...);
}

} // namespace

void registerScreens(ScreenRegistry& screens)
{
    Screen_Register<ScreenId::OCRPaperSelForm, OCRPaperSelForm>(screens);
    // The OCR sheets run on one frame, each with its own traits.
    registerSheets<ScreenId::OCRForm1, ScreenId::OCRForm3_2005, ScreenId::OCRForm3S, ScreenId::OCRFormK1_2009,
                   ScreenId::OCRFormK2_2009, ScreenId::OCRFormK3_2009, ScreenId::OCRFormK2S_2009>(
        screens, {&ocrSheet1(), &ocrSheet3(), &ocrSheet3S(), &ocrSheetK1(), &ocrSheetK2(), &ocrSheetK3(),
                  &ocrSheetK2S()});
    Screen_Register<ScreenId::IninPrtForm, IninPrtForm>(screens);
    Screen_Register<ScreenId::JuryoForm, JuryoForm>(screens);
    Screen_Register<ScreenId::HokprtForm, HokprtForm>(screens);
    Screen_Register<ScreenId::HokListForm, HokListForm>(screens);
    Screen_Register<ScreenId::SonpoMstForm, SonpoMstForm>(screens);
}

} // namespace lm::forms
