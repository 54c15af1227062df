#include "forms/ocr/ocr_change_entry.h"
#include "base/text_helpers.h"

#include "base/messages.h"
#include "forms/ocr/ocr_entry_rules.h"
#include "forms/ocr/ocr_load.h"
#include "lmstool/code_list.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "vehicle/value_formats.h"

namespace lm::forms
{

namespace
{

QString field(const OcrSheetState& st, int index)
{
    return st.Change.ImText5[size_t(index)].text;
}

// Writes `part` over `s` from position `pos` (from 1), at most `width` characters, never lengthening it.
void overlay(QString& s, int pos, const QString& part, int width)
{
    for (int k = 0; k < part.size() && k < width && pos - 1 + k < s.size(); ++k)
        s[pos - 1 + k] = part.at(k);
}

print::OcrControls panelsOf(OcrSheetState& st)
{
    return {ocrctl::Panel, [&st](int i, const QString& v, bool) { st.setSSPanel2(i, v); }};
}

void takePlate(OcrSheetState& st)
{
    const OcrSheetTraits& t = st.traits();
    st.EditRegNo = QString(15, u' ');
    overlay(st.EditRegNo, 1, field(st, 4), 4);
    overlay(st.EditRegNo, 6, field(st, 5), 3);
    overlay(st.EditRegNo, 10, field(st, 6), 1);
    overlay(st.EditRegNo, 12, field(st, 7), 4);
    QString boxes(12, u' ');
    if (st.EditRegNo.left(4) == QStringLiteral("中古新規")) {
        st.CurChukoShinki = true;
    } else {
        st.CurChukoShinki = false;
        overlay(boxes, 1, field(st, 4), 4);
        overlay(boxes, 5, field(st, 5), 3);
        overlay(boxes, 8, field(st, 6), 1);
        overlay(boxes, 9, OcrSerial_Placed(st.EditRegNo.mid(11, 4), st.cfg.ocr.RegistrationForm), 4);
    }
    print::Ocr_FillCharBoxes(boxes, 12, panelsOf(st), t.plateFirst);
    // The class number's mark cells follow the new class, as when the sheet was filled.
    print::Ocr_DigitPanels(boxes.mid(4, 3), st, t.plateFirst + 4, t.plateMarkFirst);
}

void takeKibo(OcrSheetState& st)
{
    st.EditKiboNo = QString(15, u' ');
    overlay(st.EditKiboNo, 6, field(st, 5), 3);
    overlay(st.EditKiboNo, 10, field(st, 6), 1);
    overlay(st.EditKiboNo, 12, field(st, 7), 4);
    QString boxes(8, u' ');
    overlay(boxes, 1, field(st, 5), 3);
    overlay(boxes, 4, field(st, 6), 1);
    overlay(boxes, 5, OcrSerial_Placed(st.EditKiboNo.mid(11, 4), st.cfg.ocr.RegistrationForm), 4);
    const OcrSheetTraits& t = st.traits();
    print::Ocr_FillCharBoxes(boxes, 8, panelsOf(st), t.kiboFirst);
    // The desired class's mark cells follow it where the sheet has them.
    if (t.kiboMarkFirst >= 0)
        print::Ocr_DigitPanels((boxes.left(3).trimmed() + QString(3, u' ')).left(3), st, t.kiboFirst,
                               t.kiboMarkFirst);
}

bool takeMileage(OcrSheetState& st)
{
    const double typed = st.Change.ImNumber5[1];
    if (typed < 0 || typed > kOcrMileageMax) {
        // Six characters hold the mileage: a longer one would print its last digits only.
        Msg_Exclamation(QStringLiteral("走行距離は０～999999kmの範囲で入力して下さい｡"),
                        QStringLiteral("走行距離変更"));
        st.focus({ocrctl::ChangeNumber, 1});
        return false;
    }
    const int32_t m = int32_t(typed);
    st.EditMileage = st.VisitMileage = m;
    const QString t = OcrMileage_Text(st.LastMileage, st.VisitMileage);
    print::Ocr_FillCharBoxes(t, 4, panelsOf(st), st.traits().mileageFirst);
    return true;
}

bool served(const OcrSheetTraits& t, int kind)
{
    switch (kind) {
    case 0:
        return t.plateFirst >= 0;
    case 1:
        return t.kiboFirst >= 0;
    case 2:
        return t.chassisFirst >= 0;
    case 3:
        return t.mileageFirst >= 0;
    default:
        return false;
    }
}

} // namespace

bool OcrChange_Ok(OcrSheetState& st)
{
    if (served(st.traits(), st.EditKind)) {
        switch (st.EditKind) {
        case 0:
            takePlate(st);
            break;
        case 1:
            takeKibo(st);
            break;
        case 2:
            st.EditChassisNo =
                st.traits().chassisUpper ? vb::StrConv(field(st, 4), vb::vbUpperCase) : field(st, 4);
            OcrFill_Chassis(st);
            break;
        case 3:
            if (!takeMileage(st))
                return false;
            break;
        default:
            break;
        }
    }
    OcrChange_Close(st);
    return true;
}

void OcrChange_Close(OcrSheetState& st)
{
    st.Change.Visible = false;
    st.MainAreaEnabled = true;
    for (int i = 0; i < 3; ++i)
        if (st.has(ocrctl::Command, i))
            st.at(ocrctl::Command, i).Enabled = true;
    st.focus({ocrctl::Command, 0});
}

void OcrChange_GotFocus(OcrSheetState& st, int index)
{
    if (!st.traits().officeList || index < 0 || index >= 8)
        return;
    QString& text = st.Change.ImText5[size_t(index)].text;
    text = text.trimmed();
}

void OcrChange_KeyDown(OcrSheetState& st, int index, int& keyCode, const CodeListPorts& lists)
{
    if (!st.traits().officeList || index != 4 || keyCode != ocrkey::Down)
        return;
    keyCode = 0;
    OcrChange_MouseDown(st, index, lists);
}

void OcrChange_MouseDown(OcrSheetState& st, int index, const CodeListPorts& lists)
{
    if (!st.traits().officeList || index != 4 || st.EditKind != 0)
        return;
    const QPoint at = st.listPlace ? st.listPlace({ocrctl::ChangeText, 0}) : QPoint();
    for (;;) {
        QString text = st.Change.ImText5[4].text;
        QString tag = st.Change.ImText5Tag[4];
        const int current = CodeTag_Code(tag);
        if (!CodeList_SelectText(lists, at.x(), at.y(), QStringLiteral("支局名"), QStringLiteral("支局名"),
                                 current, text, tag))
            return; // cancelled: the field stays as it was
        st.Change.ImText5Tag[4] = tag;
        st.Change.ImText5[4].text = text;
        if (!text.isEmpty() && text != QStringLiteral("0")) {
            st.focus({ocrctl::ChangeText, 5});
            return;
        }
        prompter().beep();
    }
}

} // namespace lm::forms
