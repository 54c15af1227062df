// The certificate screen's outside links: the reader button and what the readers leave (the scanner's
// record, the QR reader's file with the overwrite panel), the dealer-host request by order number, the
// automatic-weight default and the recall page, and the focus colours and help lines of those buttons.

#include "jobs/intake/ui/DoitForm.h"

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

QString textOf(QWidget* w)
{
    if (auto* t = qobject_cast<ImText*>(w))
        return t->text();
    if (auto* n = qobject_cast<ImNumber*>(w))
        return n->text();
    return {};
}

void setTextOf(QWidget* w, const QString& text)
{
    if (auto* t = qobject_cast<ImText*>(w))
        t->setText(text);
    else if (auto* n = qobject_cast<ImNumber*>(w))
        ImNumber_SetValue(*n, text.trimmed());
}

} // namespace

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
    SSPanel3[0]->setProperty("Tag", QStringLiteral("QRコードと車種マスターの＊が違います！"));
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
    connect(LvChoice2, &LvChoice::Change, this, [this] { LvChoice2_Change(); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    Picture3->hide();
}

void DoitForm::EntryArea_Enable(bool enabled)
{
    Picture2->setEnabled(enabled);
    SSFrame2[0]->setEnabled(enabled);
    SSCommand1[0]->setEnabled(enabled);
    SSCommand1[2]->setEnabled(enabled);
}

void DoitForm::Field_OverwriteAsk(QWidget* target, const QString& itemName, const QString& newText, bool ask)
{
    const QString current = textOf(target).trimmed();
    const QString value = newText.trimmed();
    if (!ask || value == current) {
        setTextOf(target, value);
        return;
    }
    EntryArea_Enable(false);
    SSPanel3[0]->setText(SSPanel3[0]->property("Tag").toString().replace(u'＊', itemName));
    SSPanel3[1]->setText(newText);
    SSPanel3[2]->setText(textOf(target));
    LvChoice2->setListIndex(-1);
    SSCommand4->setEnabled(false);
    overwriteTarget_ = target;
    Picture3->show();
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
    SSCommand4->setEnabled(LvChoice2->ListIndex() >= 0);
}

void DoitForm::SSCommand4_Click()
{
    const QString chosen = LvChoice2->Value();
    if (chosen.isEmpty())
        return;
    if (overwriteTarget_)
        setTextOf(overwriteTarget_, SSPanel3[size_t(chosen.toInt())]->text());
    Picture3->hide();
    EntryArea_Enable(true);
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
    if (r.ran) {
        if (kind == links::ReaderKind::Qr && !r.qrFile.isEmpty())
            QR_DataSet(r.qrFile);
        else if (kind == links::ReaderKind::Scanner && r.exitCode > 0 && links().Scan_DataSet)
            links().Scan_DataSet(*this, r.exitCode);
    }
    if (self)
        ReaderRequested = 0;
}

void DoitForm::carDeedToScreen(const links::CarDeedValues& v)
{
    imText1[0]->setText(v.office);
    imText1[1]->setText(v.classNo);
    imText1[2]->setText(v.kana);
    imText1[3]->setText(v.serial);
    imDate1[1]->setValue(v.firstReg.isValid() ? QVariant(v.firstReg) : QVariant());
    LvCheck1[5]->setValue(v.monthUnstated ? QStringLiteral("1") : QStringLiteral("0"));
    imDate1[2]->setValue(v.expiry.isValid() ? QVariant(v.expiry) : QVariant());
    imDate1[0]->setValue(v.issueDate.isValid() ? QVariant(v.issueDate) : QVariant());
    // Car name and body shape through the names of the code lists; an unknown car name is code 9999.
    QString carName = v.carName;
    const int carCode = MakerName_Normalize(QStringLiteral("車名"), carName, links().NameRegister)
                            ? int(vb::Val(codeSelection().SelCode.toString()))
                            : 9999;
    codeFieldSet(imText1[8], QStringLiteral("車名"), carCode);
    codeFieldSet(imText1[7], QStringLiteral("車体形状"), int(vb::Val(v.bodyCode)));
    if (imText1[7]->text().trimmed().isEmpty()) {
        QString shape = v.bodyName;
        const int code = MakerName_Normalize(QStringLiteral("車体形状"), shape, links().NameRegister)
                             ? int(vb::Val(codeSelection().SelCode.toString()))
                             : int(vb::Val(v.bodyCode));
        codeFieldSet(imText1[7], QStringLiteral("車体形状"), code);
    }
    imText1[13]->setText(v.designation);
    imText1[21]->setText(v.category);
    imText1[17]->setText(v.userName);
    imText1[19]->setText(v.userAddress);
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
        links::CarDeed_Requester(v, party, useCodes, imText1[17]->text(), imText1[19]->text());
    imText1[14]->setText(req.name);
    imText1[16]->setText(req.address);
    imText1[15]->setText(!req.reqNameCode.isEmpty() ? req.reqNameCode : req.reqAddrCode);
    imText1[18]->setText(!req.userNameCode.isEmpty() ? req.userNameCode : req.userAddrCode);
    const CarDeedUseCodes use = CarDeed_UseCodes(v.jijiCode, v.youtoCode);
    codeFieldSet(imText1[6], QStringLiteral("自事"), use.jiji);
    codeFieldSet(imText1[5], QStringLiteral("用途"), use.youto);
    imText1[10]->setText(v.chassis);
    imText1[9]->setText(v.model);
    imText1[11]->setText(v.engine);
    ImText3->setText(v.capacity);
    for (const auto& [index, value] : v.numbers)
        if (ImNumber* n = ImNumber1[size_t(index)])
            ImNumber_SetValue(*n, value);
    imText1[20]->setText(v.displacement);
    LvChoice1->setValue(v.displacementKw ? QStringLiteral("2") : QStringLiteral("1"));
    const CarDeedKindCodes kind = CarDeed_KindCodes(v.kindCode, v.fuelCode);
    codeFieldSet(imText1[4], QStringLiteral("種別"), kind.kind);
    codeFieldSet(imText1[12], QStringLiteral("燃料種類"), kind.fuel);
    CSComboBox1[1]->setText(v.noiseYear);
}

void DoitForm::CarDeed_DataSet(const std::optional<links::CarDeedValues>& record, int recordNo)
{
    DoitState& s = snap_.s;
    LvCheck1[6]->setValue(QStringLiteral("0"));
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
    if (const auto box = CarDeed_WeightBox(s, set_, followedUp, imText1[13]->text(), imText1[21]->text()))
        LvCheck1[6]->setValue(*box);
}

QWidget* DoitForm::qrField(links::QrField field, int index) const
{
    switch (field) {
    case links::QrField::Text1:
        return imText1[size_t(index)];
    case links::QrField::Date1:
        return imDate1[size_t(index)];
    case links::QrField::Number1:
        return ImNumber1[size_t(index)];
    case links::QrField::Text3:
        return ImText3;
    case links::QrField::Number2:
        return imNumber2;
    }
    return nullptr;
}

void DoitForm::QR_DataSet(const QString& path)
{
    const links::QrPlate plate{imText1[0]->text(), imText1[1]->text(), imText1[2]->text(),
                               imText1[3]->text()};
    const auto room = [this](links::QrField f, int index) {
        QWidget* w = qrField(f, index);
        if (const auto* n = qobject_cast<const ImNumber*>(w))
            return links::QrRoom{true, n->MinValue(), n->MaxValue(), 0};
        if (const auto* t = qobject_cast<const ImText*>(w))
            return links::QrRoom{false, 0, 0, t->MaxLength()};
        return links::QrRoom{};
    };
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
        QWidget* field = qrField(step.field, step.index);
        if (step.onlyEnabled && field && !field->isEnabled())
            continue;
        switch (step.kind) {
        case links::QrStep::Set:
            if (auto* t = qobject_cast<ImText*>(field))
                t->setText(step.value);
            else
                setTextOf(field, step.value);
            break;
        case links::QrStep::Overwrite:
            Field_OverwriteAsk(field, step.key, step.value, plan.ask);
            break;
        case links::QrStep::Date:
            // A text the date control cannot read leaves the date that is there.
            if (const QVariant d = ImDate_ParseEra(step.value); !d.isNull())
                static_cast<ImDate*>(field)->setValue(d);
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
    s.LinkOrderNo = vb::StrConv(imText2[0]->text().trimmed(), vb::vbNarrow);
    if (!(s.LinkOrderNo.isEmpty() && s.JobCarId.isEmpty())) {
        if (const std::optional<OrderNoJob> job = OrderNo_Find(s.LinkOrderNo, set_.OrderNoDigits)) {
            // A job on the board already has this order number: it is loaded as if its plate was typed.
            imText1[0]->setText(job->office);
            imText1[1]->setText(job->classNo);
            imText1[2]->setText(job->kana);
            imText1[3]->setText(job->serial);
            s.JobCarId.clear();
            imText1_LostFocus(3);
            if (s.FormSubMode == 2)
                s.FormSubMode = 0;
            else
                SSCommand1[0]->setFocus();
            SSCommand2->setEnabled(false);
            return;
        }
    }
    s.HostRequested = kTrue;
    if (!OrderNoFlow_Check(set_, s.LinkOrderNo))
        return;
    QPointer<DoitForm> self(this);
    if (set_.LinkCpu == 1) {
        // The line exchange can be interrupted with the cancel button meanwhile.
        SSCommand1[0]->setEnabled(false);
        SSCommand1[1]->setText(QStringLiteral("通信中断"));
        SSCommand2->setEnabled(false);
        const bool stored = links().HostRequest && links().HostRequest(*this);
        if (!self)
            return;
        if (stored)
            Host_DataSet();
        if (!self)
            return;
        SSCommand1[1]->setText(QStringLiteral("ｷｬﾝｾﾙ"));
        SSCommand2->setEnabled(true);
        if (links().HostCancelled && links().HostCancelled()) {
            SSCommand1[0]->setEnabled(false);
            s.HostRequested = 0;
            return;
        }
        SSCommand1[0]->setEnabled(true);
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
    if (AutoWeightFlow_SetDefault(set_, LvCheck1[6]->Value()))
        SSCommand3[0]->setEnabled(false);
}

void DoitForm::SSCommand2_GotFocus()
{
    Help_Show(RequestHelp(set_), QString());
}

} // namespace lm::intake
