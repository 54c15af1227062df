// The requests a screen's rules hand to the screen: how a named control and a run of keystrokes read in
// messages and test output.
#include "base/screen_request.h"

#include <gtest/gtest.h>

using namespace lm;

namespace lm::test
{
namespace
{

enum class SampleControl { imText1, ImText5 };
inline constexpr ControlArrayNames<2> kSampleNames{{{"imText1"}, {"ImText5", true}}};
ControlArrayName ControlArray_Name(SampleControl a)
{
    return kSampleNames[size_t(a)];
}

TEST(ScreenRequest, AControlReadsAsItsArrayAndIndexAndASingleControlWithoutIndex)
{
    EXPECT_EQ(Control_Text(Control<SampleControl>{SampleControl::imText1, 4}), QStringLiteral("imText1(4)"));
    EXPECT_EQ(Control_Text(Control<SampleControl>{SampleControl::ImText5, 0}), QStringLiteral("ImText5"));
    EXPECT_EQ(Control_Text(std::optional<Control<SampleControl>>()), QString());
}

TEST(ScreenRequest, KeystrokesReadWithRunsOfOneKeyCounted)
{
    const struct {
        const char* what;
        KeySteps keys;
        const char* text;
    } cases[] = {
        {"none", {}, ""},
        {"one tab", Keys_Repeat(KeyStep::Tab), "{TAB}"},
        {"one enter", Keys_Repeat(KeyStep::Enter), "{ENTER}"},
        {"two to the right", Keys_Repeat(KeyStep::Right, 2), "{RIGHT 2}"},
        {"a month and day typed behind the era",
         Keys_Repeat(KeyStep::Right, 3) + Keys_Typed(QStringLiteral("0401")) + Keys_Repeat(KeyStep::Home) +
             Keys_Repeat(KeyStep::Right, 2),
         "{RIGHT 3}0401{HOME}{RIGHT 2}"},
        {"no presses", Keys_Repeat(KeyStep::Right, 0), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Keys_Text(c.keys), QString::fromUtf8(c.text)) << c.what;
}

} // namespace
} // namespace lm::test
