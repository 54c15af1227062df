// The change-entry pop-up of the OCR sheets, set up on a test form.
#include "print/ocr_change_panel.h"

#include <QMap>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace print;

// Sets up the change-entry pop-up on a form that records what it is given, then checks the
// captions, field contents and field settings. The second argument of Ocr_SetupFields chooses what
// is changed: 0 the registration number, 1 the preferred number, 2 the chassis number and 3 the
// mileage. Text and number fields are kept in maps by control index, and each test starts with a
// new form.
class TestForm : public OcrChangeForm
{
public:
    explicit TestForm(QString name) : name_(std::move(name)) {}
    QString formName() const override { return name_; }
    void setSSPanel5Caption(int i, const QString& c) override { panel[i] = c; }
    void setLabel5Caption(int i, const QString& c) override { label[i] = c; }
    void setImText5(int i, const OcrFieldSetup& s) override { text[i] = s; }
    // A hidden field is stored as -1, so one map holds both the value and whether it can be seen.
    void setImNumber5(int i, bool visible, double v) override { number[i] = visible ? v : -1; }
    void showPanelCentred() override { ++shown; }
    QMap<int, QString> panel, label;
    QMap<int, OcrFieldSetup> text;
    QMap<int, double> number;
    int shown = 0;

private:
    QString name_;
};

// The office is padded to four full-width characters, and that padding must survive the split into
// fields.
const QString kPlate = QStringLiteral("品川　　 300 あ 1234");

TEST(OcrChangePanel, RegistrationNumberChangesWithoutItsOffice)
{
    TestForm form(QStringLiteral("OCRForm1"));
    Ocr_SetupFields(form, 0, kPlate);
    EXPECT_EQ(form.panel[1], QStringLiteral("申請書に印字する車両登録番号を入力して下さい｡"));
    EXPECT_EQ(form.label[1], QStringLiteral("変更前の車両登録番号"));
    EXPECT_EQ(form.label[2], QStringLiteral("変更後の車両登録番号"));
    EXPECT_EQ(form.label[0], QStringLiteral("印字するだけでシステムへは登録しません。"));
    EXPECT_EQ(form.text[0].text, QStringLiteral("品川　　"));
    EXPECT_EQ(form.text[1].text, QStringLiteral("300"));
    EXPECT_EQ(form.text[2].text, QStringLiteral("あ"));
    EXPECT_EQ(form.text[7].text, QStringLiteral("1234"));
    // The office shows in field 4 but cannot be edited: locked keeps it unchanged while enabled
    // leaves it readable.
    EXPECT_TRUE(form.text[4].locked);
    EXPECT_TRUE(form.text[4].enabled);
    EXPECT_EQ(form.text[4].text, QStringLiteral("品川　　"));
    EXPECT_EQ(form.number[0], -1);
    EXPECT_EQ(form.shown, 1);
}

TEST(OcrChangePanel, PreferredNumberHasNoOffice)
{
    TestForm form(QStringLiteral("OCRForm1"));
    Ocr_SetupFields(form, 1, kPlate);
    // The same plate is passed as in the test before, but its office is dropped from both fields
    // while the class 300 stays.
    EXPECT_TRUE(form.text[0].text.isEmpty());
    EXPECT_TRUE(form.text[4].text.isEmpty());
    EXPECT_FALSE(form.text[4].enabled);
    EXPECT_EQ(form.text[4].backColor, kButtonFace);
    EXPECT_EQ(form.text[5].text, QStringLiteral("300"));
}

TEST(OcrChangePanel, ChassisLengthDependsOnTheSheetAndMileageUsesNumbers)
{
    TestForm light(QStringLiteral("OCRFormK1"));
    Ocr_SetupFields(light, 2, QStringLiteral("ABC-123"));
    // The form name decides the length: 20 characters on OCRFormK1 and 23 on OCRForm3.
    EXPECT_EQ(light.text[4].maxLength, 20);
    EXPECT_EQ(light.text[0].maxLength, 20);
    EXPECT_FALSE(light.text[1].visible);
    TestForm registered(QStringLiteral("OCRForm3"));
    Ocr_SetupFields(registered, 2, QStringLiteral("ABC-123"));
    EXPECT_EQ(registered.text[4].maxLength, 23);
    EXPECT_EQ(registered.text[4].widthTwips, 3250);

    TestForm mileage(QStringLiteral("OCRForm1"));
    Ocr_SetupFields(mileage, 3, 52340);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(mileage.text[i].visible) << i;
    EXPECT_EQ(mileage.number[0], 52340);
    EXPECT_EQ(mileage.number[1], 52340);
    // The notice differs from the one for the registration number, because a mileage is also
    // stored in the system.
    EXPECT_EQ(mileage.label[0], QStringLiteral("印字した時点でシステムへも登録されます。"));
    // Half of each odd size is cut to a whole number: 5152 minus 1500 gives 3652.
    EXPECT_EQ(centredOffset(10305, 3001), 5152 - 1500);
}

} // namespace
} // namespace lm::test
