#pragma once
// An OCR application sheet as plain values: every control of the sheet's position table by its name and
// index (texts, captions, Tags, mark colours, check values, enabled and visible states), the change-entry
// window, the working values of the entry and print rules and the job's records. The rules change it and
// the screen shows it. Writing a box, a check box or a name field through the setters runs that control's
// own rule, as the sheet's controls fire their events when the program changes them; the fields
// themselves can be written directly where no rule may run.

#include "forms/ocr/ocr_settings.h"
#include "forms/ocr/ocr_traits.h"
#include "print/ocr_boxes.h"
#include "print/ocr_change_panel.h"
#include "store/address_master.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QDate>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace lm::forms
{

// Control names of the sheets.
namespace ocrctl
{
inline const QString Text1 = QStringLiteral("imText1");
inline const QString Box = QStringLiteral("imText2");
inline const QString Panel = QStringLiteral("SSPanel2");
inline const QString Mark = QStringLiteral("Label3");
inline const QString Caption = QStringLiteral("Label2");
inline const QString Check1 = QStringLiteral("SSCheck1");
inline const QString Check2 = QStringLiteral("SSCheck2");
inline const QString Kind = QStringLiteral("SSCheck3");
inline const QString Date = QStringLiteral("imDate1");
inline const QString Combo = QStringLiteral("Combo4");
inline const QString Command = QStringLiteral("SSCommand1");
inline const QString Fixed = QStringLiteral("SSPanel1");
inline const QString Example = QStringLiteral("SSPanel3");
inline const QString ChangeText = QStringLiteral("ImText5");
inline const QString ChangeNumber = QStringLiteral("ImNumber5");
} // namespace ocrctl

// One control: what the kinds of control of the sheets hold.
struct OcrCtl {
    QString Text; // text, caption
    QString Tag;
    QString ToolTip;
    int Value = 0;                          // check boxes: 1 ticked
    quint32 BackColor = print::kLabelWhite; // mark cells
    QDate Date;                             // date fields: null when empty
    bool Enabled = true;
    bool Visible = true;
    int Left = -1, Top = -1; // twips, where a rule moved the control (-1: its place in the design)
    QChar Area;              // the tab page ('0', '1', '2') or 'X' outside the tabs
};

// The address code of one party of sheet no. 1 as put into its boxes.
struct OcrAddrCode {
    QString code;  // 12 characters
    QString chome; // 2 characters
    QString rest;
};

// The change-entry window (SSPanel5(0) and its fields).
struct OcrChangeWindow {
    bool Visible = false;
    QString Prompt; // SSPanel5(1)
    std::array<QString, 3> Label5;
    std::array<print::OcrFieldSetup, 8> ImText5;
    std::array<QString, 8> ImText5Tag;
    bool NumbersVisible = false;
    std::array<double, 2> ImNumber5{};
};

// The party groups of AddrCodes: the party of fields 1 and 2, the party of fields 3 and 4, the base
// location.
enum OcrParty : int { kFirstParty = 0, kSecondParty = 1, kBase = 2 };

// The list "印字しない" and the 47 prefectures of Combo4.
const QStringList& ocrPrefectureList();

class OcrSheetState : public print::OcrSheet, public print::OcrChangeForm
{
public:
    explicit OcrSheetState(const OcrSheetTraits& traits);
    OcrSheetState(const OcrSheetState&) = default;
    OcrSheetState& operator=(const OcrSheetState&) = default;

    const OcrSheetTraits& traits() const { return *traits_; }

    // Controls. at() throws std::out_of_range for a control the sheet does not have.
    bool has(const QString& control, int index) const;
    OcrCtl& at(const QString& control, int index);
    const OcrCtl& at(const QString& control, int index) const;
    const OcrCtl* find(const QString& control, int index) const;
    // Every index of a control of the sheet, ascending.
    QVector<int> indices(const QString& control) const;
    QString text(const QString& control, int index) const { return at(control, index).Text; }
    int value(const QString& control, int index) const { return at(control, index).Value; }
    bool ticked(const QString& control, int index) const { return at(control, index).Value != 0; }

    // Writes that run the control's rule when the value changes.
    void setText1(int index, const QString& text);
    void setCheck(const QString& control, int index, int value);
    void setCheckEnabled(const QString& control, int index, bool enabled);

    // print::OcrSheet (imText1 lines separated by CR LF).
    QString formName() const override { return ScreenId_Name(traits_->screen); }
    QString imText1(int index) const override { return text(ocrctl::Text1, index); }
    QString imText2(int index) const override { return text(ocrctl::Box, index); }
    void setImText2(int index, const QString& text) override;
    QString SSPanel2(int index) const override { return text(ocrctl::Panel, index); }
    void setSSPanel2(int index, const QString& caption) override { at(ocrctl::Panel, index).Text = caption; }
    quint32 Label3(int index) const override { return at(ocrctl::Mark, index).BackColor; }
    void setLabel3(int index, quint32 backColor) override { at(ocrctl::Mark, index).BackColor = backColor; }

    // print::OcrChangeForm
    void setSSPanel5Caption(int index, const QString& caption) override;
    void setLabel5Caption(int index, const QString& caption) override;
    void setImText5(int index, const print::OcrFieldSetup& setup) override;
    void setImNumber5(int index, bool visible, double value) override;
    void showPanelCentred() override { Change.Visible = true; }

    // Focus: the control that takes it, and the one a queued Tab (or Shift+Tab) reaches from a control
    // in the table's tab order (skipping what cannot take the focus: disabled, hidden or on a page that
    // is not selected).
    void focus(const OcrControlRef& target) { Focus = target; }
    void focusNext(const OcrControlRef& from, bool forward = true);
    OcrControlRef nextInTabOrder(const OcrControlRef& from, bool forward) const;
    bool canFocus(const OcrControlRef& c) const;
    // Whether the tab page of a control is the one shown (controls outside the tabs always are).
    bool onSelectedPage(const OcrControlRef& c) const;

    // Tabs and frames: the page shown and whether each page's frame (or the one frame of a sheet without
    // tabs) takes input.
    int Tab = 0;
    std::vector<bool> FrameEnabled;
    bool MainAreaEnabled = true; // the tabs (or the frame) while the change window is not up

    OcrChangeWindow Change;

    // The settings the sheet opened with.
    OcrSettings cfg;
    // The layout the sheet prints through and the document name its print is given (the paper's edition
    // decides both).
    QString LayoutName;
    QString PaperName;

    // Working values.
    QString OcrCarId;
    bool CurChukoShinki = false;
    bool FirstActivate = true;
    bool Filling = false;
    bool UserNameUnfocused = false;
    int EditKind = 0;
    QString EditRegNo;
    QString EditKiboNo = QString(15, u' ');
    QString EditChassisNo;
    int32_t EditMileage = 0;
    int32_t LastMileage = 0;
    int32_t VisitMileage = 0;
    int BodyShapeNo = 0;
    int TickedKind = -1;
    bool HasCertInstr = false;
    std::array<OcrAddrCode, 3> AddrCodes;
    AddressRec AddrWork;
    // The base location the sheet has found (its own: the base-location setting stays as it is).
    QString BaseLocation;
    bool Timer1Running = true;
    // The text a name or address field held when it took the focus.
    int FocusField = -1;
    QString FocusFieldText;

    // The job's records as read when the sheet was filled.
    IndexRec index;
    KokyakuRec kokyaku;
    SharyoRec sharyo;
    ShashuRec shashu;
    CarModelRec carModel;
    CarModelRec carModelWork;

    // Requests to the screen: the focus, a beep, the sheet opened again from the rows as stored now (a
    // print refused for values changed elsewhere, the clerk answering to reload).
    OcrControlRef Focus;
    bool Beep = false;
    bool ReloadAsked = false;
    // Where a selection list opens for a field, in twips of the screen (the screen fills it in).
    std::function<QPoint(const OcrControlRef& field)> listPlace;

private:
    const OcrSheetTraits* traits_;
    QHash<QString, std::vector<OcrCtl>> controls_;
    QHash<QString, std::vector<bool>> exists_;
    QVector<OcrControlRef> tabOrder_;
};

} // namespace lm::forms
