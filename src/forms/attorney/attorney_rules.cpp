/*
 * Fills, edits and prints a power of attorney or an application request without touching a widget:
 * the rules change an AttorneyState in place and the form shows the result. Attorney_Open must
 * come first, because it chooses and loads the layout whose items decide which options and fields
 * are usable; Attorney_FirstActivate then reads the job's records and sets the starting texts.
 * After that the edit rules keep option, matter, name and reading consistent. Attorney_Print loads
 * the layout again, draws, and records the print in the job's index record only after the document
 * was sent.
 */
#include "forms/attorney/attorney_rules.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "forms/ocr/ocr_load.h"
#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/ocr_names.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/write_check.h"

namespace lm::forms
{

namespace
{

using lm::vb::kCrLf;
const char16_t* const kMatters[kAttorneyMatters] = {u"継続検査", u"検査証再交付", u"その他"};

// Looks in the layout loaded at the moment, so the answer means something only after Layout_Load.
bool hasItem(const QString& name)
{
    int index = 0;
    return print::Layout_FindItem(name, index);
}

// Pads to two lines, cuts to two, then adds an empty one, so the result has exactly three entries
// whatever the settings hold: one line A gives A and two empty lines, while A, B, C gives A, B and
// an empty line.
QStringList threeLines(const QStringList& two)
{
    QStringList l = two;
    while (l.size() < 2)
        l.append(QString());
    l = l.mid(0, 2);
    l.append(QString());
    return l;
}

void clip(const QString& item, const QString& value)
{
    print::Print_ItemClip(item, value, 0, print::AlignLeft, 0, 0, false);
}

void right(const QString& item, const QString& value)
{
    print::Print_ItemText(item, value, print::AlignRight, 0, 0, false);
}

// Marks the job: its power of attorney (or request) was printed.
DbResult markAttorneyPrinted(const QString& carId, const QString& title)
{
    // The record is read before it is written back, so its other fields keep their stored values;
    // both accesses share one transaction.
    const DbResult r = Writes_InTransaction(title, [&] {
        IndexRec idx;
        idx.車両ID = carId;
        int msg = 1;
        Write_Check(Index_Access(ModeRead, idx, msg));
        // OR adds the bit, so steps already recorded stay set and a second print changes nothing.
        idx.進捗状況1 = int32_t(uint32_t(idx.進捗状況1) | print::prog1::OcrPrinted);
        Write_Check(Index_Access(ModeWrite, idx, msg));
    });
    AllDB_Close();
    return r;
}

} // namespace

AttorneySettings AttorneySettings::current()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    AttorneySettings c;
    c.powerOfAttorney = p.cond4.I.value(settings::prtinit::c4::kPowerOfAttorney);
    c.requestForm = p.cond4.I.value(settings::prtinit::c4::kRequestForm);
    // An empty layout name in the settings leaves the default name of the struct in place.
    if (!p.AttorneyLayout().isEmpty())
        c.attorneyLayout = p.AttorneyLayout();
    if (!p.RequestLayout().isEmpty())
        c.requestLayout = p.RequestLayout();
    c.agentName = threeLines(p.AttorneyName);
    c.agentAddress = threeLines(p.AttorneyAddress);
    c.examineeName = p.ExamineeName;
    c.examineeAddress = p.ExamineeAddress;
    // The left-right offsets have the odd indexes and the up-down offsets the even ones, so X
    // takes 45 and 47 and Y takes 44 and 46.
    c.attorneyOfsX = p.FormPos[45];
    c.attorneyOfsY = p.FormPos[44];
    c.requestOfsX = p.FormPos[47];
    c.requestOfsY = p.FormPos[46];
    return c;
}

// An index outside the fields gives an empty text instead of reading past the array.
QString AttorneyState::imText1(int index) const
{
    return index >= 0 && index < int(fields.size()) ? fields[size_t(index)].Text : QString();
}

bool Attorney_Open(AttorneyState& st, const AttorneySettings& cfg, int formMode, const QString& carId)
{
    st.cfg = cfg;
    st.callerMode = formMode;
    st.carId = carId;
    st.chukoShinki = carId.startsWith(QStringLiteral("中古新規"));
    st.firstActivate = true;
    runState().WorkAbort = false;
    st.layoutName = formMode == 0 ? cfg.attorneyLayout : cfg.requestLayout;
    // Only the title depends on requestForm: in a non-zero mode with requestForm 0 the sheet is
    // called 委 任 状 although the request's layout is loaded. The caption made from it names the
    // messages, so it has to be set before the layout load can fail.
    st.title =
        formMode != 0 && cfg.requestForm != 0 ? QStringLiteral("申 請 依 頼 書") : QStringLiteral("委 任 状");
    st.caption = QString(st.title).remove(u' ');
    try {
        print::Layout_Load(st.layoutName, false);
    } catch (const print::LayoutError& e) {
        Msg_Exclamation(QString::fromUtf8(e.what()), st.caption + QStringLiteral("印字"));
        return false;
    }
    const QString lineBreakTip =
        QStringLiteral("途中で改行する場合はＣｔｒｌキーを押したままＥｎｔｅｒキーを押して下さい｡");
    for (int i : {0, 1, 3, 5})
        st.fields[size_t(i)].ToolTip = lineBreakTip;
    st.fields[2].Enabled = false;
    st.matterItem = hasItem(QStringLiteral("委任事項"));
    st.mattersEnabled = false;
    for (int i = 0; i < kAttorneyMatters; ++i) {
        AttorneyOption& o = st.Option1[size_t(i)];
        o.Caption = QString::fromUtf16(kMatters[i]);
        o.Value = false;
        // A layout with the 委任事項 item can print a free text, so every option is open. Otherwise an
        // option is usable only if the layout has a circle item for it, such as ○継続検査.
        if (st.matterItem) {
            o.Enabled = true;
            o.ToolTip = QStringLiteral("どれか指定すれば下欄を任意に編集できます");
        } else {
            o.Enabled = hasItem(QStringLiteral("○") + o.Caption);
        }
        // The Tag is the text an option puts into the matter field. The last option starts with
        // none, so choosing it leaves the field empty for typing.
        o.Tag = i == kAttorneyMatters - 1 ? QString() : o.Caption;
        st.mattersEnabled = st.mattersEnabled || o.Enabled;
    }
    AttorneyField& reading = st.fields[4];
    // The hiragana item is looked for first and wins when a layout has both. With neither,
    // readingKind stays empty and Attorney_Reading hands its input back unchanged.
    if (hasItem(QStringLiteral("委任者かな"))) {
        reading.Enabled = true;
        st.readingImeMode = 4;
        st.readingKind = QStringLiteral("ふりがな");
    } else if (hasItem(QStringLiteral("委任者カナ"))) {
        reading.Enabled = true;
        st.readingImeMode = 5;
        st.readingKind = QStringLiteral("フリガナ");
    } else {
        reading.Enabled = false;
        st.readingKind.clear();
    }
    if (reading.Enabled)
        reading.ToolTip = QStringLiteral("『") + st.readingKind + QStringLiteral("』だけの編集もできます");
    return true;
}

bool Attorney_FirstActivate(AttorneyState& st, const QDate& today)
{
    // Later activations return at once, so texts the clerk has edited are not overwritten.
    if (!st.firstActivate)
        return true;
    print::usePrinterTarget();
    try {
        OcrJob_Read(st.carId, st.index, st.kokyaku, st.sharyo);
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(st.caption + QStringLiteral("印字"));
        AllDB_Close();
        // Cleared on failure too, so another activation before the form is gone does not read the
        // job again.
        st.firstActivate = false;
        return false;
    }
    AllDB_Close();
    st.fields[0].Text = Text_JoinLines(st.cfg.agentAddress, 3);
    st.fields[1].Text = Text_JoinLines(st.cfg.agentName, 3);
    st.registration = st.carId;
    st.chassis = st.sharyo.車台番号;
    st.submitted = today;
    // A 中古新規 job starts with no option chosen and the examinee of the settings as delegator; other
    // jobs start with the first option and the vehicle's user.
    if (st.chukoShinki) {
        st.fields[3].Text = Text_JoinLines(st.cfg.examineeAddress, 2);
        Attorney_NameChange(st, Text_JoinLines(st.cfg.examineeName, 2));
    } else {
        st.Option1[0].Value = true;
        Attorney_OptionClick(st, 0);
        st.fields[3].Text = st.kokyaku.使用者住所;
        Attorney_NameChange(st, st.kokyaku.使用者);
    }
    st.firstActivate = false;
    st.focusField = -1;
    return true;
}

void Attorney_OptionClick(AttorneyState& st, int index)
{
    if (index < 0 || index >= kAttorneyMatters)
        return;
    // The radio buttons on the screen do not exclude each other, so this loop is what keeps a
    // single option chosen.
    for (int i = 0; i < kAttorneyMatters; ++i)
        st.Option1[size_t(i)].Value = i == index;
    AttorneyField& matter = st.fields[2];
    matter.Text = st.Option1[size_t(index)].Tag;
    // The text is set even if the layout has no matter item, but it can be edited only if there is
    // one; an empty editable field then asks for the focus.
    matter.Enabled = st.matterItem;
    if (matter.Enabled && matter.Text.isEmpty())
        st.focusField = 2;
}

void Attorney_MatterChange(AttorneyState& st, const QString& text)
{
    st.fields[2].Text = text;
    // Clearing the text resets what the option remembers: 継続検査 gets its caption back the next time
    // it is chosen, その他 stays empty. With no option chosen only the field changes.
    for (int i = 0; i < kAttorneyMatters; ++i) {
        AttorneyOption& o = st.Option1[size_t(i)];
        if (!o.Value)
            continue;
        // Each option remembers the text last written for it.
        o.Tag = !text.isEmpty() ? text : i == kAttorneyMatters - 1 ? QString() : o.Caption;
        return;
    }
}

void Attorney_NameChange(AttorneyState& st, const QString& text)
{
    st.fields[5].Text = text;
    // Attorney_Reading only appends, so a reading left here would run on into that of the next
    // name.
    if (st.fields[4].Enabled && text.trimmed().isEmpty())
        st.fields[4].Text.clear();
}

QString Attorney_Reading(AttorneyState& st, const QString& reading)
{
    if (!st.fields[4].Enabled || st.readingKind.isEmpty())
        return reading;
    const int kana = st.readingKind == QStringLiteral("ふりがな") ? vb::vbHiragana : vb::vbKatakana;
    // Converts to full width in the kana the layout asks for. Appending lets a name converted in
    // two parts end up with both readings joined.
    const QString converted = vb::StrConv(reading, vb::vbWide | kana);
    st.fields[4].Text += converted;
    return converted;
}

void Attorney_List(AttorneyState& st, int index, const CodeListPorts& lists)
{
    if ((index != 3 && index != 5) || !st.fields[size_t(index)].Enabled)
        return;
    const bool address = index == 3;
    AttorneyField& field = st.fields[size_t(index)];
    QString text = field.Text;
    QString tag = field.Tag;
    const QPoint at = st.listPlace ? st.listPlace(index) : QPoint();
    // The number in the first five characters of the Tag, or 0 if there is none, is handed to the
    // list. It works on local copies, so a list left without a choice changes neither field nor
    // Tag.
    if (!CodeList_SelectText(lists, at.x(), at.y(),
                             address ? QStringLiteral("委任者住所") : QStringLiteral("委任者氏名"),
                             address ? QStringLiteral("使用者の住所") : QStringLiteral("使用者の氏名"),
                             vb::ValInt(field.Tag.left(5)).value_or(0), text, tag))
        return;
    field.Tag = tag;
    // Codes 0 to 2 replace the text with the job's user, the job's client or the examinee of the
    // settings; 3 empties the field and asks for the focus; other codes keep the text the list
    // returned.
    switch (codeSelection().SelCode.toInt()) {
    case 0:
        text = address ? st.kokyaku.使用者住所 : st.kokyaku.使用者;
        break;
    case 1:
        text = address ? st.kokyaku.依頼者住所 : st.kokyaku.依頼者;
        break;
    case 2:
        text = Text_JoinLines(address ? st.cfg.examineeAddress : st.cfg.examineeName, 2);
        break;
    case 3:
        text.clear();
        st.focusField = index;
        break;
    default:
        break;
    }
    if (address)
        field.Text = text;
    else
        Attorney_NameChange(st, text);
}

void Attorney_CheckClick(AttorneyState& st, int index)
{
    const bool on = st.SSCheck1[size_t(index)] != 0;
    switch (index) {
    case 0:
        st.fields[0].Enabled = on;
        break;
    case 1:
        st.fields[1].Enabled = on;
        break;
    case 2:
        st.fields[3].Enabled = on;
        break;
    case 3:
        // One switch covers both the reading and the name.
        st.fields[4].Enabled = on;
        st.fields[5].Enabled = on;
        break;
    default:
        break;
    }
}

void Attorney_Draw(const AttorneyState& st)
{
    if (st.SSCheck1[0] != 0)
        print::Ocr_OwnerName_Split(st, QStringLiteral("代理人住所"), 0, 85);
    if (st.SSCheck1[1] != 0)
        print::Ocr_OwnerName_Split(st, QStringLiteral("代理人氏名"), 1, 85);
    // The circle and the matter go out together, so with no option chosen neither is printed.
    for (const AttorneyOption& o : st.Option1)
        if (o.Value) {
            clip(QStringLiteral("○") + o.Caption, QStringLiteral("○"));
            clip(QStringLiteral("委任事項"), st.fields[2].Text);
            break;
        }
    // In a 中古新規 job this text is a job id that begins with those words, not a registration number.
    if (!st.chukoShinki)
        clip(QStringLiteral("車両登録番号"), st.registration);
    clip(QStringLiteral("車台番号"), st.chassis);
    // An empty date leaves year, month and day blank. The year is counted in the Japanese era, for
    // example 6 for 2024.
    if (st.submitted.isValid()) {
        right(QStringLiteral("提出年"),
              FormatPattern(0, Wareki_Format(st.submitted, QStringLiteral("e")).toInt()));
        right(QStringLiteral("提出月"), QString::number(st.submitted.month()));
        right(QStringLiteral("提出日"), QString::number(st.submitted.day()));
    }
    if (st.SSCheck1[2] != 0)
        print::Ocr_OwnerName_Split(st, QStringLiteral("委任者住所"), 3, 85);
    if (st.SSCheck1[3] != 0) {
        clip(QStringLiteral("委任者かな"), st.fields[4].Text);
        clip(QStringLiteral("委任者カナ"), st.fields[4].Text);
        print::Ocr_OwnerName_Split(st, QStringLiteral("委任者氏名"), 5, 85);
    }
}

ScreenOutcome<> Attorney_Print(AttorneyState& st)
{
    // Any answer but OK (1) keeps the form open with its entries.
    if (Msg_Exclamation(st.caption + QStringLiteral("を印字します。") + kCrLf + QStringLiteral("ﾌﾟﾘﾝﾀに") +
                            st.caption + QStringLiteral("をｾｯﾄし印字可状態にして下さい。"),
                        st.caption + QStringLiteral("印字確認"), 1) != 1)
        return ScreenOutcome<>::stay();
    IndexRec idx;
    idx.車両ID = st.carId;
    int msg = 1;
    // Checks that the job can still be read before paper is used; the record's contents are not
    // needed here. A lock does not stop the print, any other failure closes the form.
    const DbResult r = Index_Access(ModeRead, idx, msg);
    AllDB_Close();
    if (r != DbOk && r != DbLocked)
        return ScreenOutcome<>::close();
    const bool request = st.callerMode != 0;
    print::usePrinterTarget();
    try {
        // Drawing uses the layout currently loaded, and another one may have been loaded since the
        // form was opened.
        print::Layout_Load(st.layoutName, false);
    } catch (const print::LayoutError& e) {
        Msg_Exclamation(QString::fromUtf8(e.what()), st.caption + QStringLiteral("印字"));
        return ScreenOutcome<>::close();
    }
    if (!print::Printer_Select(request ? 27 : 26, st.layoutName,
                               request ? st.cfg.requestOfsX : st.cfg.attorneyOfsX,
                               request ? st.cfg.requestOfsY : st.cfg.attorneyOfsY))
        return ScreenOutcome<>::close();
    Attorney_Draw(st);
    // The step is recorded only past this point, so a document that was not sent is not marked as
    // printed.
    if (!print::Print_EndDoc()) {
        Msg_Exclamation(st.caption + QStringLiteral("をプリンターへ送れませんでした｡") + kCrLf +
                            QStringLiteral("印字済みにはしません｡"),
                        st.caption + QStringLiteral("印字"));
        return ScreenOutcome<>::close();
    }
    // The document has already gone out here, so a failed record can only be reported; the form
    // closes either way.
    if (markAttorneyPrinted(st.carId, st.caption + QStringLiteral("印字")) != DbOk)
        Msg_Exclamation(st.caption + QStringLiteral("は印字しましたが印字済みの記録ができませんでした｡") +
                            kCrLf + QStringLiteral("もう一度印字し直して下さい｡"),
                        st.caption + QStringLiteral("印字"));
    return ScreenOutcome<>::close();
}

} // namespace lm::forms
