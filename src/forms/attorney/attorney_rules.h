#pragma once
// The power of attorney (委任状) and the application request (申請依頼書) as plain values and rules: the
// screen's fields (agent, delegated matter, vehicle, submission date, delegator with the reading of the
// name), their print switches, the delegator chosen from the job's data, and the print: the items at the
// layout's places, and the job's "OCR printed" step once the document was delivered.

#include "base/screen_id.h"
#include "base/screen_outcome.h"
#include "lmstool/code_list.h"
#include "print/ocr_boxes.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"

#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace lm::forms
{

// The print settings the form reads.
struct AttorneySettings {
    int powerOfAttorney = 0; // [印字条件4] 委任状
    int requestForm = 0;     // [印字条件4] 依頼書
    QString attorneyLayout = QStringLiteral("委任状");
    QString requestLayout = QStringLiteral("申請依頼書");
    QStringList agentName;    // 委任代理人氏名0-1 and an empty third line
    QStringList agentAddress; // 委任代理人住所0-1 and an empty third line
    QStringList examineeName; // OCR受検者名0-1
    QStringList examineeAddress;
    float attorneyOfsX = 0, attorneyOfsY = 0; // [印字位置] 委任状左右, 委任状上下
    float requestOfsX = 0, requestOfsY = 0;   // 申請依頼書左右, 申請依頼書上下

    static AttorneySettings current();
};

struct AttorneyField {
    QString Text; // lines separated by CR LF
    QString Tag;
    QString ToolTip;
    bool Enabled = true;
};

struct AttorneyOption {
    QString Caption;
    QString Tag;
    QString ToolTip;
    bool Value = false;
    bool Enabled = false;
};

// The matter options "継続検査", "検査証再交付", "その他".
inline constexpr int kAttorneyMatters = 3;

class AttorneyState : public print::OcrSheet
{
public:
    AttorneySettings cfg;
    int callerMode = 0; // the mode the form opened in: 0 power of attorney, other the request's paper
    QString carId;
    bool chukoShinki = false;
    bool firstActivate = true;
    QString layoutName;
    QString title;   // Label1(0): "委 任 状" or "申 請 依 頼 書"
    QString caption; // the title without its blanks

    // The fields imText1: 0 agent's address, 1 agent's name, 2 the delegated matter, 3 delegator's address,
    // 4 the reading of the delegator's name, 5 the delegator's name.
    std::array<AttorneyField, 6> fields;
    std::array<AttorneyOption, kAttorneyMatters> Option1;
    std::array<int, 4> SSCheck1{1, 1, 1, 1}; // print agent's address, name; delegator's address, name
    bool mattersEnabled = false;             // Label1(2) and the frame of the matters
    bool matterItem = false;                 // the layout prints the matter's text (委任事項)
    QString readingKind;                     // "ふりがな", "フリガナ", or empty (no reading item)
    int readingImeMode = 0;                  // 4 full-width hiragana, 5 full-width katakana
    QString registration;                    // Label1(4)
    QString chassis;                         // Label1(6)
    QDate submitted;                         // imDate1

    IndexRec index;
    KokyakuRec kokyaku;
    SharyoRec sharyo;

    // Requests to the screen.
    int focusField = -1; // imText1 index that takes the focus
    std::function<QPoint(int field)> listPlace;

    // print::OcrSheet: the name and address fields for the name printer.
    QString formName() const override { return ScreenId_Name(ScreenId::IninPrtForm); }
    QString imText1(int index) const override;
    QString imText2(int) const override { return {}; }
    void setImText2(int, const QString&) override {}
    QString SSPanel2(int) const override { return {}; }
    void setSSPanel2(int, const QString&) override {}
    quint32 Label3(int) const override { return print::kLabelWhite; }
    void setLabel3(int, quint32) override {}
};

// Loading: the variant, its layout, title, matter options and reading field. False (after a message)
// when the layout cannot be loaded: the form then closes.
bool Attorney_Open(AttorneyState& st, const AttorneySettings& cfg, int formMode, const QString& carId);
// The first activation: the job's records and the fields. False after the error report when a record
// cannot be read: the form then closes.
bool Attorney_FirstActivate(AttorneyState& st, const QDate& today);

// A matter option chosen (also by a double click).
void Attorney_OptionClick(AttorneyState& st, int index);
// The matter text edited: the chosen option keeps it.
void Attorney_MatterChange(AttorneyState& st, const QString& text);
// The delegator's name edited: an empty name clears its reading.
void Attorney_NameChange(AttorneyState& st, const QString& text);
// The input method's reading of the text just converted in the delegator's name: returned in the
// reading kind in use and appended to the reading field.
QString Attorney_Reading(AttorneyState& st, const QString& reading);
// The delegator's address (3) or name (5) from the job's data through the selection list.
void Attorney_List(AttorneyState& st, int index, const CodeListPorts& lists);
// A print switch clicked.
void Attorney_CheckClick(AttorneyState& st, int index);

// The print command: the confirmation, the document on the printer or the PDF writer, the step.
ScreenOutcome<> Attorney_Print(AttorneyState& st);
// Draws the items on the open document (its layout loaded).
void Attorney_Draw(const AttorneyState& st);

} // namespace lm::forms
