/*
 * Gives the screen registry one entry per service screen, pairing a screen id with its form type.
 * Entries whose form needs something from the program also pass a lambda that builds the form with
 * it; the others pass the registry alone.
 */
#include "service/ui/service_screens.h"

#include "lmstool/ui/screen.h"
#include "service/masters/ui/SKRMst1Form.h"
#include "service/masters/ui/SKRMst2Form.h"
#include "service/older/ui/AftMent7y0Form1.h"
#include "service/older/ui/AftMent7y0Form2.h"
#include "service/older/ui/SKR7y0Form1.h"
#include "service/older/ui/SKR7y0Form2.h"
#include "service/screens/ui/AfterMenteForm.h"
#include "service/screens/ui/SKRMainForm.h"

namespace lm::service
{

// The lambdas capture `vintra` by value because the argument may be a temporary, such as the
// header's default `{}`, which is gone after this call.
void registerScreens(ScreenRegistry& screens, const VintraPorts& vintra)
{
    // This form takes only the board part of the ports.
    Screen_Register<ScreenId::SKRMainForm, SKRMainForm>(screens,
                                                        [vintra] { return new SKRMainForm(vintra.board); });
    Screen_Register<ScreenId::AfterMenteForm, AfterMenteForm>(screens);
    Screen_Register<ScreenId::SKRMst1Form, SKRMst1Form>(screens);
    Screen_Register<ScreenId::SKRMst2Form, SKRMst2Form>(screens);
    Screen_Register<ScreenId::SKR7y0Form1, SKR7y0Form1>(screens,
                                                        [vintra] { return new SKR7y0Form1(vintra); });
    Screen_Register<ScreenId::SKR7y0Form2, SKR7y0Form2>(screens,
                                                        [vintra] { return new SKR7y0Form2(vintra); });
    Screen_Register<ScreenId::AftMent7y0Form1, AftMent7y0Form1>(
        screens, [vintra] { return new AftMent7y0Form1(vintra); });
    Screen_Register<ScreenId::AftMent7y0Form2, AftMent7y0Form2>(
        screens, [vintra] { return new AftMent7y0Form2(vintra); });
}

} // namespace lm::service
