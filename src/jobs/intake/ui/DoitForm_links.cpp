// The certificate screen's outside links: the reader button and what the readers leave (the scanner's
// record, the QR reader's file with the overwrite panel), the dealer-host request by order number, the
// automatic-weight default and the recall page, and the focus colours and help lines of those buttons.

#include "jobs/intake/ui/DoitForm.h"

#include "jobs/intake/doit_shown.h"

#include "jobs/intake/field_codes.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/form_helpers.h"
#include "jobs/intake/host_request.h"
#include "links/qr_data.h"
#include "lmstool/code_list.h"
#include "lmstool/maker_names.h"
#include "lmstool/ui/SelectForm.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace lm::intake
{

namespace
{

constexpr int kEnter = Qt::Key_Return;

// Asks one of a few options with the program's list dialog; the index chosen (the first preselected).
int choose(QWidget* parent, const QString& comment, const QStringList& options)
{
    SelectForm f(parent);
    f.LabelComment = comment;
    f.OptionComments = options;
    f.Form_Load();
    f.exec();
    return f.SelectIndex;
}

// The number a text stands for in a box of that range (its leading number; 0 outside the range).
int32_t numberOfText(const QString& text, const links::QrRoom& room)
{
    const double v = vb::Val(text.trimmed());
    return int32_t(v < room.min || v > room.max ? 0.0 : v);
}

} // namespace

// The text a reader's value is compared with: a text field's, a number as its box shows it.
QString DoitForm::fieldText(links::QrField field, int index) const
{
    const DoitFields& f = snap_.f;
    switch (field) {
    case links::QrField::Text1:
        return f.imText1[size_t(index)].Text;
    case links::QrField::Text3:
        return f.ImText3.Text;
    case links::QrField::Number1: {
        const int32_t v = f.ImNumber1[size_t(index)].Value;
        const std::optional<int32_t> marker =
            NumberField_IsSecondValue(index) && v == 0 ? 0 : NumberField_UnknownMarker(index);
        return marker && *marker == v ? QString() : QString::number(v);
    }
    case links::QrField::Number2:
        return QString::number(f.imNumber2.Value);
    case links::QrField::Date1:
        break;
    }
    return {};
}

// A reader's value into the field, shown with the field's change rule running.
void DoitForm::setFieldText(links::QrField field, int index, const QString& text)
{
    DoitFields& f = snap_.f;
    switch (field) {
    case links::QrField::Text1:
        f.imText1[size_t(index)].Text = text;
        break;
    case links::QrField::Text3:
        f.ImText3.Text = text;
        break;
    case links::QrField::Number1:
        NumberField_Set(f.ImNumber1[size_t(index)], numberOfText(text, qrRoom(field, index)));
        break;
    case links::QrField::Number2:
        NumberField_Set(f.imNumber2, numberOfText(text, qrRoom(field, index)));
        break;
    case links::QrField::Date1:
        return;
    }
    showState();
}

bool DoitForm::fieldEnabled(links::QrField field, int index) const
{
    const DoitFields& f = snap_.f;
    switch (field) {
    case links::QrField::Text1:
        return f.imText1[size_t(index)].Enabled;
    case links::QrField::Date1:
        return f.imDate1[size_t(index)].Enabled;
    case links::QrField::Number1:
        return f.ImNumber1[size_t(index)].Enabled;
    case links::QrField::Text3:
        return f.ImText3.Enabled;
    case links::QrField::Number2:
        return f.imNumber2.Enabled;
    }
    return false;
}

// ---- the overwrite panel -----------------------------------------------------------------------------

void DoitForm::buildOverwritePanel()
{
    Picture3 = new QFrame(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setFrameShape(QFrame::Box);
    Picture3->setAutoFillBackground(true);
    Picture3->setGeometry(width() / 2 - 230, height() / 3 - 90, 460, 180);
    const auto label = [this](int x, int y, int w, int h) {
        auto* l = new QLabel(Picture3);
        l->setGeometry(x, y, w, h);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    SSPanel3[0] = label(4, 4, 452, 26);
    SSPanel3[0]->setAlignment(Qt::AlignCenter);
    SSPanel3[0]->setStyleSheet(QStringLiteral("background-color: #000080; color: #ffffff;"));
    LvChoice2 = new LvChoice(Picture3);
    LvChoice2->setObjectName(QStringLiteral("LvChoice2"));
    LvChoice2->setContents(QStringLiteral("1;QRコード読み取り結果\r\n2;車種マスター登録内容"));
    // The two items stand one under the other, each beside its value line.
    if (auto* items = qobject_cast<QBoxLayout*>(LvChoice2->layout()))
        items->setDirection(QBoxLayout::TopToBottom);
    LvChoice2->setGeometry(10, 40, 190, 66);
    SSPanel3[1] = label(210, 42, 240, 26);
    SSPanel3[2] = label(210, 76, 240, 26);
    Label3 = new QLabel(QStringLiteral("正しいデータを選んでから決定をクリックして下さい。"), Picture3);
    Label3->setGeometry(10, 118, 340, 24);
    SSCommand4 = new QPushButton(QStringLiteral("決定"), Picture3);
    SSCommand4->setObjectName(QStringLiteral("SSCommand4"));
    SSCommand4->setGeometry(360, 140, 90, 32);
    // The panel's choice is handed in as it changes.
    connect(LvChoice2, &LvChoice::Change, this, [this] {
        snap_.f.Overwrite.Choice = LvChoice2->Value();
        LvChoice2_Change();
    });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    Picture3->hide();
}

void DoitForm::EntryArea_Enable(bool enabled)
{
    EntryArea_Apply(snap_.f, enabled);
    showState();
}

void DoitForm::Field_OverwriteAsk(links::QrField field, int index, const QString& itemName,
                                  const QString& newText, bool ask)
{
    const QString current = fieldText(field, index).trimmed();
    const QString value = newText.trimmed();
    if (!ask || value == current) {
        setFieldText(field, index, value);
        return;
    }
    Overwrite_Ask(snap_.f, QStringLiteral("QRコードと車種マスターの＊が違います！"), itemName, newText,
                  fieldText(field, index));
    overwriteTarget_ = OverwriteTarget{field, index};
    showState();
    showOverwritePanel();
    Picture3->raise();
    LvChoice2->setFocus();
    // The screen stays responsive to the panel (and to the buttons left enabled) until a choice is made;
    // closing the screen ends the wait too.
    QEventLoop wait;
    overwriteWait_ = &wait;
    wait.exec();
    overwriteWait_ = nullptr;
}

void DoitForm::LvChoice2_Change()
{
    showOverwritePanel();
}

// The overwrite panel as the snapshot has it; 決定 once a value is chosen.
void DoitForm::showOverwritePanel()
{
    const DoitFields::OverwriteAsk& ask = snap_.f.Overwrite;
    SSPanel3[0]->setText(ask.Caption);
    SSPanel3[1]->setText(ask.Values[0]);
    SSPanel3[2]->setText(ask.Values[1]);
    if (LvChoice2->Value() != ask.Choice)
        LvChoice2->setValue(ask.Choice);
    SSCommand4->setEnabled(ask.decided());
    if (Picture3->isHidden() == ask.Visible)
        Picture3->setVisible(ask.Visible);
}

void DoitForm::SSCommand4_Click()
{
    if (!snap_.f.Overwrite.decided())
        return;
    const QString chosen = Overwrite_Chosen(snap_.f);
    showOverwritePanel();
    showState();
    if (overwriteTarget_)
        setFieldText(overwriteTarget_->field, overwriteTarget_->index, chosen);
    overwriteTarget_.reset();
    if (overwriteWait_)
        overwriteWait_->quit();
}

// ---- the readers -------------------------------------------------------------------------------------

void DoitForm::readerClick()
{
    if (!ReaderRequested) {
        if (ReaderFlow_Confirm(set_)) {
            ReaderRequested = kTrue;
            readerClick();
        }
        return;
    }
    if (!links().ReaderRun) {
        notBuilt(QStringLiteral("車検証読取"));
        ReaderRequested = 0;
        return;
    }
    const links::ReaderKind kind = links::Reader_Kind(set_.QrLink, set_.WebCamLink, set_.ScannerLink);
    QPointer<DoitForm> self(this);
    setEnabled(false);
    const links::ReaderRunResult r = links().ReaderRun(kind);
    if (!self)
        return;
    setEnabled(true);
    std::function<void(int)> scan;
    if (links().Scan_DataSet)
        scan = [this](int record) { links().Scan_DataSet(*this, record); };
    ReaderFlow_Take(
        kind, r, [this](const QString& file) { QR_DataSet(file); }, scan);
    if (self)
        ReaderRequested = 0;
}

// The certificate's values into the fields one after another, each shown with its change rule running.
void DoitForm::carDeedToScreen(const links::CarDeedValues& v)
{
    DoitFields& f = snap_.f;
    const auto text = [this, &f](size_t index, const QString& value) {
        f.imText1[index].Text = value;
        showState();
    };
    const auto date = [this, &f](size_t index, const QDate& value) {
        f.imDate1[index].Value = value.isValid() ? value : QDate();
        showState();
    };
    text(0, v.office);
    text(1, v.classNo);
    text(2, v.kana);
    text(3, v.serial);
    date(1, v.firstReg);
    f.LvCheck1[5].Value = v.monthUnstated ? 1 : 0;
    showState();
    date(2, v.expiry);
    date(0, v.issueDate);
    // Car name and body shape through the names of the code lists; an unknown car name is code 9999.
    QString carName = v.carName;
    const int carCode = MakerName_Normalize(QStringLiteral("車名"), carName, links().NameRegister)
                            ? vb::ValInt(codeSelection().SelCode.toString()).value_or(0)
                            : 9999;
    codeFieldSet(f.imText1[8], QStringLiteral("車名"), carCode);
    // The reader's body code is a number of its three digits (the record was refused otherwise); blank is 0.
    const int bodyCode = int(vb::WholeIn(v.bodyCode, 0, 999).value_or(0));
    codeFieldSet(f.imText1[7], QStringLiteral("車体形状"), bodyCode);
    if (f.imText1[7].Text.trimmed().isEmpty()) {
        QString shape = v.bodyName;
        const int code = MakerName_Normalize(QStringLiteral("車体形状"), shape, links().NameRegister)
                             ? vb::ValInt(codeSelection().SelCode.toString()).value_or(0)
                             : bodyCode;
        codeFieldSet(f.imText1[7], QStringLiteral("車体形状"), code);
    }
    text(13, v.designation);
    text(21, v.category);
    text(17, v.userName);
    text(19, v.userAddress);
    // Whose name fills the requester fields, and whether the certificate's codes are taken.
    const links::RequesterChoice choice =
        links::CarDeed_RequesterChoice(set_.CertReaderRequester, set_.CertReaderUseCodes);
    const links::RequesterParty party =
        choice.party ? *choice.party
                     : links::RequesterParty(choose(
                           this, QStringLiteral("依頼者欄に表示する項目を選択してください。"),
                           {QStringLiteral("使用者"), QStringLiteral("所有者"), QStringLiteral("空白")}));
    const bool useCodes = choice.useCodes
                              ? *choice.useCodes
                              : choose(this, QStringLiteral("名称・住所コードを使用するか選択してください。"),
                                       {QStringLiteral("使用する"), QStringLiteral("使用しない")}) == 0;
    const links::RequesterFill req =
        links::CarDeed_Requester(v, party, useCodes, f.imText1[17].Text, f.imText1[19].Text);
    text(14, req.name);
    text(16, req.address);
    text(15, !req.reqNameCode.isEmpty() ? req.reqNameCode : req.reqAddrCode);
    text(18, !req.userNameCode.isEmpty() ? req.userNameCode : req.userAddrCode);
    const CarDeedUseCodes use = CarDeed_UseCodes(v.jijiCode, v.youtoCode);
    codeFieldSet(f.imText1[6], QStringLiteral("自事"), use.jiji);
    codeFieldSet(f.imText1[5], QStringLiteral("用途"), use.youto);
    text(10, v.chassis);
    text(9, v.model);
    text(11, v.engine);
    f.ImText3.Text = v.capacity;
    showState();
    for (const auto& [index, value] : v.numbers)
        if (ImNumber1[size_t(index)])
            setFieldText(links::QrField::Number1, index, QString::number(value));
    text(20, v.displacement);
    f.LvChoice1 = v.displacementKw ? QStringLiteral("2") : QStringLiteral("1");
    showState();
    const CarDeedKindCodes kind = CarDeed_KindCodes(v.kindCode, v.fuelCode);
    codeFieldSet(f.imText1[4], QStringLiteral("種別"), kind.kind);
    codeFieldSet(f.imText1[12], QStringLiteral("燃料種類"), kind.fuel);
    // The noise regulation's year as the list names it (an entry of that name, if any, is chosen).
    f.CSComboBox1[1].Text = v.noiseYear;
    f.CSComboBox1[1].ListIndex = CSComboBox1[1]->findText(v.noiseYear);
    showState();
}

void DoitForm::CarDeed_DataSet(const std::optional<links::CarDeedValues>& record, int recordNo)
{
    DoitState& s = snap_.s;
    snap_.f.LvCheck1[6].Value = 0;
    showState();
    const bool applied = record.has_value();
    bool followedUp = false;
    // While the record's values and their rules are applied, no code list opens on a focus.
    CodePopupSuppress = kTrue;
    const auto done = qScopeGuard([this] { CodePopupSuppress = 0; });
    if (applied) {
        carDeedToScreen(*record);
        s.CertReaderUsed = kTrue;
        s.ScanRecordUsed = kTrue;
        // The record marked at registration is this one, whatever a later reader run returns.
        s.ScanRecordNo = recordNo;
        imText1_LostFocus(3);
        if (const auto plateRules = CarDeed_PlateRules(s)) {
            runTextRules(*plateRules);
            runTextRules(CarDeed_ModelRules(s, set_));
            followedUp = true;
        }
    }
    if (const auto box =
            CarDeed_WeightBox(s, set_, followedUp, snap_.f.imText1[13].Text, snap_.f.imText1[21].Text)) {
        snap_.f.LvCheck1[6].Value = *box == QStringLiteral("1") ? 1 : 0;
        showState();
    }
}

// The room a field gives a reader's value: a number box's range, a text field's length.
links::QrRoom DoitForm::qrRoom(links::QrField field, int index) const
{
    const ImNumber* n = field == links::QrField::Number1   ? ImNumber1[size_t(index)]
                        : field == links::QrField::Number2 ? imNumber2
                                                           : nullptr;
    if (n)
        return links::QrRoom{true, n->MinValue(), n->MaxValue(), 0};
    if (field == links::QrField::Text1)
        return links::QrRoom{false, 0, 0, imText1[size_t(index)]->MaxLength(),
                             imText1[size_t(index)]->MaxChars()};
    if (field == links::QrField::Text3)
        return links::QrRoom{false, 0, 0, ImText3->MaxLength(), ImText3->MaxChars()};
    return links::QrRoom{};
}

void DoitForm::QR_DataSet(const QString& path)
{
    const DoitFields& f = snap_.f;
    const links::QrPlate plate{f.imText1[0].Text, f.imText1[1].Text, f.imText1[2].Text, f.imText1[3].Text};
    const auto room = [this](links::QrField field, int index) { return qrRoom(field, index); };
    const std::optional<links::QrPlan> planned =
        QrFlow_Plan(path, QrAfterHost != 0, runState().ProductMode, plate, room);
    if (!planned)
        return;
    const links::QrPlan& plan = *planned;
    CodePopupSuppress = kTrue;
    QPointer<DoitForm> self(this);
    const auto done = qScopeGuard([this, self] {
        if (self)
            CodePopupSuppress = 0;
    });
    for (const links::QrStep& step : plan.steps) {
        if (!self || closed_)
            return; // the screen closed while the panel waited: the other items are dropped
        if (step.onlyEnabled && !fieldEnabled(step.field, step.index))
            continue;
        switch (step.kind) {
        case links::QrStep::Set:
            setFieldText(step.field, step.index, step.value);
            break;
        case links::QrStep::Overwrite:
            Field_OverwriteAsk(step.field, step.index, step.key, step.value, plan.ask);
            break;
        case links::QrStep::Date:
            // A text the date control cannot read leaves the date that is there.
            if (const QVariant d = ImDate_ParseEra(step.value); !d.isNull()) {
                snap_.f.imDate1[size_t(step.index)].Value = d.toDate();
                showState();
            }
            break;
        case links::QrStep::LeaveSerial:
            imText1_LostFocus(3);
            break;
        case links::QrStep::ModelLookup:
            ModelLookupActive = 0;
            imText1_LostFocus(step.index);
            break;
        case links::QrStep::ModelEnter:
            imText1_KeyDown(9, kEnter, 0);
            break;
        }
    }
}

// ---- the dealer-host request and the buttons beside it ----------------------------------------------

void DoitForm::SSCommand2_Click()
{
    if (set_.LinkCpuKind == 0)
        return;
    DoitState& s = snap_.s;
    // The field shows the number full-width; the host and the stored order numbers carry it half-width.
    s.LinkOrderNo = vb::StrConv(snap_.f.imText2[0].Text.trimmed(), vb::vbNarrow);
    if (!(s.LinkOrderNo.isEmpty() && s.JobCarId.isEmpty())) {
        if (const std::optional<OrderNoJob> job = OrderNo_Find(s.LinkOrderNo, set_.OrderNoDigits)) {
            // A job on the board already has this order number: it is loaded as if its plate was typed.
            const QString plate[] = {job->office, job->classNo, job->kana, job->serial};
            for (size_t i = 0; i < 4; ++i) {
                snap_.f.imText1[i].Text = plate[i];
                showState();
            }
            s.JobCarId.clear();
            imText1_LostFocus(3);
            if (s.FormSubMode == 2)
                s.FormSubMode = 0;
            else
                SSCommand1[0]->setFocus();
            snap_.f.SSCommand2.Enabled = false;
            showState();
            return;
        }
    }
    s.HostRequested = kTrue;
    if (!OrderNoFlow_Check(set_, s.LinkOrderNo))
        return;
    QPointer<DoitForm> self(this);
    if (set_.LinkCpu == 1) {
        // The line exchange can be interrupted with the cancel button meanwhile.
        HostExchange_Begin(snap_.f);
        showState();
        const bool stored = links().HostRequest && links().HostRequest(*this);
        if (!self)
            return;
        if (stored)
            Host_DataSet();
        if (!self)
            return;
        HostExchange_End(snap_.f);
        const bool cancelled = links().HostCancelled && links().HostCancelled();
        snap_.f.SSCommand1[0].Enabled = !cancelled;
        showState();
        if (cancelled) {
            s.HostRequested = 0;
            return;
        }
    } else {
        const bool stored = links().HostRequest && links().HostRequest(*this);
        if (!self)
            return;
        if (stored)
            Host_DataSet();
        if (!self)
            return;
    }
    if (s.HostRequested && (set_.QrLink == 1 || set_.WebCamLink == 1)) {
        if (QrAfterHostFlow_Ask(set_)) {
            ReaderRequested = kTrue;
            QrAfterHost = kTrue;
            SSCommand1_Click(2);
        }
        if (self)
            imDate1[0]->setFocus();
    }
}

void DoitForm::SSCommand3_Click(int index)
{
    if (index == 1) {
        if (links().RecallOpen)
            links().RecallOpen(*this);
        return;
    }
    if (AutoWeightFlow_SetDefault(set_, snap_.f.LvCheck1[6].Value == 1 ? QStringLiteral("1")
                                                                       : QStringLiteral("0"))) {
        snap_.f.SSCommand3[0].Enabled = false;
        showState();
    }
}

void DoitForm::SSCommand2_GotFocus()
{
    Help_Show(RequestHelp(set_), QString());
}

} // namespace lm::intake
