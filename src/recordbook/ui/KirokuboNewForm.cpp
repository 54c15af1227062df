#include "recordbook/ui/KirokuboNewForm.h"

#include "recordbook/ui/KirokuboForm.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "controls/ClearableOption.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "controls/date_forms.h"
#include "controls/field_apply.h"
#include "controls/value_follow.h"
#include "lmstool/link_programs.h"
#include "measure/preprint_check.h"
#include "measure/result_view.h"
#include "measure/ui/brake_panel_paint.h"
#include "platform/env/env.h"
#include "print/print_target.h"
#include "recordbook/book_dates.h"
#include "recordbook/fuel_defaults.h"
#include "recordbook/photo_button.h"
#include "recordbook/ui/book_widgets.h"
#include "recordbook/ui/screen_return.h"
#include "settings/ehoteki_settings.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "vehicle/reg_no_fill.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lm::recordbook
{

namespace
{

const char* const kBoxCaptions[6] = {"車検証記載事項と事業場情報",   "交換部品の名称および数量",
                                     "保安基準適合証交付番号など",   "受入検査結果(目視記号その他)",
                                     "中間検査結果(目視記号その他)", "完成検査結果(目視記号を含む)"};
const char* const kNewButtonCaptions[7] = {
    " 印字", " 中断", "記録簿印刷プレビュー", "一括モード", "依頼事項等", "初期値として登録", "写真印刷"};

QString newFormText(const char* text)
{
    return QString::fromUtf8(text);
}

// Enabled controls show the window colour, disabled ones the button face.
void setOn(QWidget* w, bool enabled)
{
    w->setEnabled(enabled);
}

int32_t numberOf(const ImNumber* n)
{
    return int32_t(n->Value().toDouble());
}

QDate imDate(const ImDate* d)
{
    return d->Value().toDate();
}

} // namespace

KirokuboNewForm::KirokuboNewForm(CompanionPorts companions)
    : BookForm(ScreenId::KirokuboNewForm), companions_(std::move(companions))
{
    setWindowTitle(QStringLiteral("記録簿印字"));
    build();
}

KirokuboNewForm::~KirokuboNewForm() = default;

void KirokuboNewForm::build()
{
    // Two columns under the plate, so that the screen fits the 1024-pixel main window: the sections,
    // dates and names on the left, the brake locks, fuel tanks, options and その他 on the right.
    auto* grid = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    QHBoxLayout* head = HeadRow_Build(SSFrame1_, SSPanel1_, imText1_);
    left->addLayout(head);

    auto* selection = new QGroupBox(QStringLiteral("印字データ選択"));
    auto* sg = new QGridLayout(selection);
    for (int i = 0; i < 6; ++i) {
        SSCheck0_[size_t(i)] = new QCheckBox(newFormText(kBoxCaptions[i]));
        SSCheck0_[size_t(i)]->setObjectName(QStringLiteral("SSCheck0_%1").arg(i));
        sg->addWidget(SSCheck0_[size_t(i)], i % 3, i / 3);
        connect(SSCheck0_[size_t(i)], &QCheckBox::clicked, this, [this, i] { SSCheck0_Click(i); });
    }
    left->addWidget(selection);

    // The work dates in their order on the first line, the certificate's dates below.
    const int dateFrames[5] = {5, 6, 9, 10, 3};
    const char* const dateCaptions[5] = {"受入点検日", "有効期間満了日", "整備完了日", "完成検査日",
                                         "次回点検時期"};
    const int dateCells[5][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 1}};
    auto* dates = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        QGroupBox* f = bookFrame(newFormText(dateCaptions[i]));
        SSFrame1_[size_t(dateFrames[i])] = f;
        imDate1_[size_t(i)] = new ImDate;
        imDate1_[size_t(i)]->setObjectName(QStringLiteral("imDate1_%1").arg(i));
        DateForm_Apply(imDate1_[size_t(i)], DateKind::Day);
        f->layout()->addWidget(imDate1_[size_t(i)]);
        dates->addWidget(f, dateCells[i][0], dateCells[i][1]);
        connect(imDate1_[size_t(i)], &ImDate::LostFocus, this, [this, i] { imDate1_LostFocus(i); });
    }
    left->addLayout(dates);

    SSFrame1_[7] = bookFrame(QStringLiteral("整備主任者"));
    SSFrame1_[11] = bookFrame(QStringLiteral("検査員氏名"));
    for (int i = 0; i < 4; ++i) {
        Combo1_[size_t(i)] = NameCombo_Build(i, 8);
        Combo1_[size_t(i)]->installEventFilter(this);
        Combo1_[size_t(i)]->lineEdit()->installEventFilter(this);
        (i == 0 ? SSFrame1_[7] : SSFrame1_[11])->layout()->addWidget(Combo1_[size_t(i)]);
        // The name comes in before the rule that checks it runs.
        connect(Combo1_[size_t(i)], &QComboBox::currentTextChanged, this,
                [this, i](const QString& name) { Book_Name(s_, i) = name; });
        if (i > 0)
            connect(Combo1_[size_t(i)], &QComboBox::currentTextChanged, this, [this, i] { Combo1_Click(i); });
    }
    Combo1_[1]->setToolTip(QStringLiteral("印字しない場合でも必ず入力して下さい！"));
    Combo1_[2]->setToolTip(QStringLiteral("検査員が複数の場合は入力して下さい！"));
    Combo1_[3]->setToolTip(QStringLiteral("検査員が複数の場合は入力して下さい！"));
    left->addWidget(SSFrame1_[7]);
    left->addWidget(SSFrame1_[11]);

    MileageFrames_Build(
        SSFrame1_, ImNumber1_, SSCheck3_, 999, this, [this](int i) { ImNumber1_Change(i); },
        [this] { SSCheck3_Click(); });
    // As wide as its largest value: mileages to 9,999,999 km, tanks and litres to 999.
    for (int i = 0; i < 5; ++i) {
        const QFontMetrics fm(ImNumber1_[size_t(i)]->font());
        ImNumber1_[size_t(i)]->setMaximumWidth(
            fm.horizontalAdvance(i < 2 ? QStringLiteral("9,999,999 ") : QStringLiteral("9999 ")) + 16);
    }
    left->addWidget(SSFrame1_[12]);
    left->addStretch(1);

    CheckBoxes_Build(SSCheck1_,
                     {QStringLiteral("駐車"), QStringLiteral("分離"), QStringLiteral("計算式を印字する"),
                      QStringLiteral("アドバイスを印字する"), QStringLiteral("1個だけ")},
                     this, [this](int i) { SSCheck1_Click(i); });

    // The four axles side by side with their tyres below; the parking and separation brakes under them.
    SSFrame1_[13] = LockFrame_Build(SSPanel2_, SSCheck1_, [this](int p) { SSPanel2_Click(p); });
    right->addWidget(SSFrame1_[13]);

    QGridLayout* options =
        OptionFrames_Build(SSFrame1_, SSCheck1_, SSCommand1_[5], imText1_[1],
                           {QStringLiteral("ホイールナット/ボルト増し締め"), QStringLiteral("依頼者電話"),
                            QStringLiteral("リコール車対策")},
                           SSOption3_, SSOption4_);
    right->addWidget(SSFrame1_[19]);
    OptionPair_Build(SSOption5_, SSFrame1_[15], QStringLiteral("自宅"), QStringLiteral("勤務先"));
    right->addLayout(options);

    SSFrame2_ = OtherFrame_Build(imText2_);
    imText2_->installEventFilter(this);
    right->addWidget(SSFrame2_);
    right->addStretch(1);

    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    QHBoxLayout* buttons = CommandRow_Build(SSCommand1_.data(), 7, kNewButtonCaptions, 5, this,
                                            [this](int i) { SSCommand1_Click(i); });
    grid->addLayout(buttons, 1, 0, 1, 2);
    followValues();
}

// Each box hands the value it takes into the state as it changes (the names and numbers where they are
// connected); the commands and the rules read the state alone.
void KirokuboNewForm::followValues()
{
    SelectionState& sel = s_.sel;
    BookEntries& e = s_.entries;
    for (size_t i = 0; i < imDate1_.size(); ++i)
        Value_Follow(this, imDate1_[i], sel.dates[i], [](const ImDate& d) { return imDate(&d); });
    Value_Follow(this, imText2_, sel.otherText);
    Value_Follow(this, imText1_[0], e.orderNo);
    Value_Follow(this, imText1_[1], e.phone);
    for (size_t b = 0; b < e.lockBoxes.size(); ++b)
        Value_Follow(this, SSCheck1_[b], e.lockBoxes[b]);
    Value_Follow(this, SSCheck1_[10], e.loadBedFormula);
    Value_Follow(this, SSCheck1_[11], e.nutAdvice);
    Value_Follow(this, SSCheck1_[12], e.oneTank);
    // Each pair of options is one answer: the one chosen, or none.
    Options_Follow(this, {SSOption3_[0], SSOption3_[1]}, e.nrDevice);
    Options_Follow(this, {SSOption4_[0], SSOption4_[1]}, e.recall);
    Options_Follow(this, {SSOption5_[0], SSOption5_[1]}, e.phoneKind);
}

void KirokuboNewForm::Form_Load()
{
    loading_ = true;
    const int mode = int(openMode_);
    s_.handedMode = mode;
    s_.sel.formMode = mode;
    const int layout = settings::prtIni().KirokuboKind();
    setWindowTitle(Kirokubo_WindowCaption(mode, layout));
    SSCommand1_[3]->setEnabled(false);
    CommandPictures_Set(SSCommand1_.data());
    // The expiry date names the certificate it is taken from.
    SSFrame1_[6]->setTitle(Expiry_Caption(settings::prt1Number(settings::prtinit::c1::kExpiryMode)));
    // Layouts 15 and 18 print the next inspection to the day, the others to the month.
    const bool toTheDay = layout == 15 || layout == 18;
    DateForm_Apply(imDate1_[4], toTheDay ? DateKind::Day : DateKind::Month);
    imDate1_[4]->setFormat(imDate1_[4]->DisplayFormat());
    s_.photoButton =
        PhotoButton_Visible(settings::sysIni().VehiclePhoto, mode, linkProgState().PhotoPictureDir,
                            RegNo_FillBlank(bookCarId()), env::now());
    SSCommand1_[6]->setVisible(s_.photoButton);
    makePreview();
}

void KirokuboNewForm::Form_Activate()
{
    // Centred across the main window, a third of the spare height down; again at every activation.
    placeInArea(3);
    if (activated_) {
        if (backFromRequests())
            rereadAfterSheet();
        return;
    }
    activated_ = true;
    const QString carId = bookCarId();
    SSPanel1_->setText(carId);
    // The order number, when the shop uses one or enters it for a system that is not linked.
    s_.orderFrame = OrderFrame_Show(SSFrame1_[1]);
    if (!Kirokubo_OpenJob(carId, s_.sel.formMode, env::today(), s_.job)) {
        closeScreen();
        return;
    }
    const RecordBookContext& c = s_.job.ctx;
    s_.in = SelectionInputs_From(c, settings::paths().ProgramDir);
    s_.sel.dates = s_.job.dates;
    s_.sel.otherText = c.sharyo.記録簿その他;
    s_.sel.loading = true;
    showJob();
    WorkDates_Check(s_.sel, s_.in);
    Dates_LeaveExpiry(s_.sel, dateInputs(), env::today());
    const int m = s_.sel.formMode;
    const bool completion = m == 1 || m == 3 || (m >= 8 && m <= 12);
    const bool checkResults = completion && s_.sel.box[5] && s_.sel.boxEnabled[5];
    // The completion screens may switch to the all-in-one mode, except with a dealer link and on the
    // layouts 5 and 12, which print the completion part with their vehicle data.
    const int layout = s_.in.layout;
    if (completion && s_.in.HhcType != 5 && s_.in.HhcType != 6 && layout != 5 && layout != 12)
        s_.sel.modeButton = true;
    s_.sel.loading = false;
    loading_ = false;
    showSelection();
    markRequired();
    // The screen stands filled, its buttons as they will stay, before the check asks over it.
    if (checkResults && !BookJob_PrePrintCheck(s_.job.ctx)) {
        closeScreen();
        return;
    }
    SSCommand1_[0]->setFocus();
}

void KirokuboNewForm::markRequired()
{
    const PrintCheckInputs checks = Book_CheckInputs(s_);
    const bool missing = PrintChecks_InspectorRequired(checks) && checks.firstInspector.trimmed().isEmpty();
    // An empty box the print needs shows in the required colour until a name is in it.
    Ctl_MarkRequired(Combo1_[1]->lineEdit(), missing);
}

// Back from the maintenance sheet's requests: the index row and the work lines may have changed there.
void KirokuboNewForm::rereadAfterSheet()
{
    if (!BookJob_Reread(s_.job.ctx, -1))
        return;
    // The selection rules go by the job's steps as they stand now.
    s_.in = SelectionInputs_From(s_.job.ctx, settings::paths().ProgramDir);
}

void KirokuboNewForm::showJob()
{
    const RecordBookContext& c = s_.job.ctx;
    const QSignalBlocker block(this);
    for (int i = 0; i < 4; ++i) {
        const NameList& names = s_.job.names[size_t(i)];
        const QSignalBlocker b(Combo1_[size_t(i)]);
        Combo1_[size_t(i)]->clear();
        Combo1_[size_t(i)]->addItems(names.items);
        Combo1_[size_t(i)]->setCurrentIndex(names.selected);
        if (names.selected < 0)
            Combo1_[size_t(i)]->setEditText(QString());
        Book_Name(s_, i) = names.selected >= 0 && names.selected < names.items.size()
                               ? names.items[names.selected]
                               : QString();
        Combo1_GotFocus(i);
    }
    const int k = c.index.入庫回数;
    // The two mileages are the state's, taken from the records the intake stored and shown from it; the
    // tanks come in from their boxes as each takes its value.
    s_.entries.mileageCheck = c.sharyo.走行距離[0];
    s_.entries.mileageInsp = k >= 1 && k <= 5 ? c.sharyo.検査時走行距離[size_t(k)] : 0;
    const QSignalBlocker b0(ImNumber1_[0]), b1(ImNumber1_[1]);
    ImNumber1_[0]->setValue(s_.entries.mileageCheck);
    ImNumber1_[1]->setValue(s_.entries.mileageInsp);
    ImNumber1_[2]->setValue(c.sharyo.燃料タンク数);
    ImNumber1_[3]->setValue(c.sharyo.タンク容量1);
    ImNumber1_[4]->setValue(c.sharyo.タンク容量2);
    SSCheck1_[12]->setChecked(c.sharyo.燃料タンク数 == 1);
    s_.entries.odoReplaced = k >= 1 && k <= 5 && c.sharyo.ODOメーター交換[size_t(k)] != 0;
    SSCheck3_->setChecked(s_.entries.odoReplaced);
    imText1_[0]->setText(c.index.受注番号);
    imText1_[1]->setText(c.kokyaku.依頼者電話);
    const int m = s_.sel.formMode;
    if (m == 1 || m == 3 || (m >= 8 && m <= 12))
        for (int row = 0; row < 10; ++row)
            SSCheck1_[size_t(row)]->setChecked(c.kensa.ブレーキロック[size_t(row)] != 0);
    for (int p = 0; p < 6; ++p)
        measure::BrakePanel_Paint(SSPanel2_[size_t(p)], s_.job.lockColours[size_t(p)]);
}

void KirokuboNewForm::showSelection()
{
    const SelectionState& s = s_.sel;
    for (int i = 0; i < 6; ++i) {
        const QSignalBlocker b(SSCheck0_[size_t(i)]);
        SSCheck0_[size_t(i)]->setChecked(s.box[size_t(i)]);
        SSCheck0_[size_t(i)]->setEnabled(s.boxEnabled[size_t(i)]);
    }
    const int dateFrames[5] = {5, 6, 9, 10, 3};
    for (int i = 0; i < 5; ++i) {
        setOn(SSFrame1_[size_t(dateFrames[i])], s.dateEnabled[size_t(i)]);
        const QSignalBlocker b(imDate1_[size_t(i)]);
        imDate1_[size_t(i)]->setValue(s.dates[size_t(i)].isValid() ? QVariant(s.dates[size_t(i)])
                                                                   : QVariant());
    }
    setOn(imText1_[0], s.orderNo && s_.in.orderNoUnlinked == 1);
    imText1_[0]->setToolTip(s_.in.orderNoUnprinted);
    setOn(SSFrame1_[7], s.chief);
    setOn(SSFrame1_[11], s.inspectors);
    setOn(ImNumber1_[0], s.mileageCheck);
    setOn(ImNumber1_[1], s.mileageInsp);
    setOn(SSFrame1_[12], s.mileageFrame);
    setOn(SSFrame1_[13], s.brakeFrame);
    for (int p = 0; p < 6; ++p)
        setOn(SSPanel2_[size_t(p)], s.lockPanel[size_t(p)]);
    for (int b = 0; b < 10; ++b)
        setOn(SSCheck1_[size_t(b)], s.lockBox[size_t(b)]);
    setOn(SSFrame1_[14], s.dumpFrame);
    SSCheck1_[10]->setChecked(s.dumpFormula);
    setOn(SSFrame1_[15], s.phone);
    setOn(SSFrame1_[16], s.nutFrame);
    SSCheck1_[11]->setChecked(s.nutAdvice);
    setOn(SSFrame1_[17], s.nr);
    setOn(SSFrame1_[18], s.recall);
    setOn(SSFrame1_[19], s.fuel);
    setOn(SSFrame2_, s.other);
    if (imText2_->text() != s.otherText)
        imText2_->setText(s.otherText);
    setOn(SSCommand1_[0], s.printButtons);
    setOn(SSCommand1_[2], s.printButtons);
    setOn(SSCommand1_[3], s.modeButton);
    setOn(SSCommand1_[4], s.requestsButton);
}

void KirokuboNewForm::SSCheck0_Click(int index)
{
    if (loading_)
        return;
    recordbook::SSCheck0_Click(s_.sel, s_.in, index, SSCheck0_[size_t(index)]->isChecked());
    showSelection();
}

DateInputs KirokuboNewForm::dateInputs() const
{
    const RecordBookContext& c = s_.job.ctx;
    return {fieldDate(c.sharyo.車検満了日), c.sharyo.記録簿,
            settings::prt1Number(settings::prtinit::c1::kExpiryOverrunCheck), s_.in.nextBase,
            s_.in.expiryMode};
}

void KirokuboNewForm::imDate1_LostFocus(int index)
{
    if (loading_)
        return;
    const DateInputs din = dateInputs();
    bool keep = true;
    if (index == 1)
        keep = Dates_LeaveExpiry(s_.sel, din, env::today());
    else if (index == 3)
        Dates_LeaveCompletion(s_.sel, din, env::today());
    showSelection();
    if (!keep)
        imDate1_[1]->setFocus();
}

void KirokuboNewForm::ImNumber1_Change(int index)
{
    // The box hands the value it took into the state: the mileages, the tank count and capacities.
    BookEntries& e = s_.entries;
    const std::array<int32_t*, 5> values{&e.mileageCheck, &e.mileageInsp, &e.tankCount, &e.capacity1,
                                         &e.capacity2};
    if (index >= 0 && index < 5)
        *values[size_t(index)] = numberOf(ImNumber1_[size_t(index)]);
    if (loading_ || odoUpdating_)
        return;
    if (index == 0 || index == 1) {
        Mileage_Changed(s_, index);
        odoUpdating_ = true;
        if (numberOf(ImNumber1_[1]) != e.mileageInsp)
            ImNumber1_[1]->setValue(e.mileageInsp);
        SSCheck3_->setChecked(e.odoReplaced);
        odoUpdating_ = false;
    } else if (index == 2) {
        SSCheck1_[12]->setChecked(s_.entries.tankCount == 1);
    }
}

void KirokuboNewForm::SSCheck1_Click(int index)
{
    if (index < 8 && index % 2 == 0 && settings::prt1Number(settings::prtinit::c1::kAxleLockPrint) == 1)
        SSCheck1_[size_t(index + 1)]->setChecked(SSCheck1_[size_t(index)]->isChecked());
    if (index != 12 || loading_)
        return;
    const bool one = SSCheck1_[12]->isChecked();
    if (one)
        ImNumber1_[4]->setValue(0);
    ImNumber1_[4]->setEnabled(!one);
    ImNumber1_[2]->setValue(one ? 1 : s_.job.TankCountLoaded != 0 ? 2 : 0);
}

void KirokuboNewForm::SSPanel2_Click(int index)
{
    if (index >= 4) {
        QCheckBox* box = SSCheck1_[size_t(index + 4)];
        box->setChecked(!box->isChecked());
        return;
    }
    QCheckBox* l = SSCheck1_[size_t(2 * index)];
    QCheckBox* r = SSCheck1_[size_t(2 * index + 1)];
    if (l->isEnabled() && r->isEnabled()) {
        if (l->isChecked() == r->isChecked()) {
            l->setChecked(!l->isChecked());
            r->setChecked(!r->isChecked());
        }
    } else if (l->isEnabled()) {
        l->setChecked(!l->isChecked());
    } else if (r->isEnabled()) {
        r->setChecked(!r->isChecked());
    }
}

void KirokuboNewForm::SSCheck3_Click()
{
    // The user cannot change it: only the mileages set it, and it shows what they set.
    if (!odoUpdating_) {
        const QSignalBlocker b(SSCheck3_);
        SSCheck3_->setChecked(s_.entries.odoReplaced);
    }
}

bool KirokuboNewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imText2_ && event->type() == QEvent::FocusIn)
        imText2_GotFocus();
    for (int i = 0; i < 4; ++i) {
        QComboBox* c = Combo1_[size_t(i)];
        if (!c || (watched != c && watched != c->lineEdit()))
            continue;
        if (event->type() == QEvent::FocusIn) {
            Combo1_GotFocus(i);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_F2) {
                c->setEditText(QString());
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
        break;
    }
    return Screen::eventFilter(watched, event);
}

void KirokuboNewForm::Combo1_GotFocus(int index)
{
    s_.namesEntered[size_t(index)] = Combo1_[size_t(index)]->currentText();
}

void KirokuboNewForm::imText2_GotFocus()
{
    // The ten dashes the book prints for an empty line are not a remark to edit.
    if (imText2_->text() == QString(10, QChar(0xFF0D)))
        imText2_->clear();
}

void KirokuboNewForm::Combo1_Click(int index)
{
    if (loading_)
        return;
    Name_Chosen(s_, index);
    QComboBox* self = Combo1_[size_t(index)];
    if (self->currentText() != Book_Name(s_, index)) {
        const QSignalBlocker b(self);
        self->setEditText(Book_Name(s_, index));
    }
    if (index == 1)
        markRequired();
}

void KirokuboNewForm::switchMode()
{
    BookMode_Switch(s_);
    SSCommand1_[3]->setText(s_.modeCaption);
    showSelection();
    SSCommand1_[0]->setFocus();
}

void KirokuboNewForm::SSCommand1_Click(int index)
{
    switch (index) {
    case 0:
        applyOutcome(PrintCommand_Print(s_, companions_));
        reopenIfAsked(s_.ReloadAsked);
        break;
    case 1:
        cancelScreen();
        break;
    case 2:
        showPreview([this](Preview& preview, int& vpos) {
            return PrintCommand_Preview(s_, companions_, preview, vpos);
        });
        break;
    case 3:
        switchMode();
        break;
    case 4:
        if (!RequestsFlow_MayOpen({s_.in.steps1, false, s_.in.HhcType}))
            break;
        // A sheet this screen was opened from makes way for the one that edits the requests.
        if (s_.handedMode == int(BookMode::AllInOneFromParts))
            if (QMdiSubWindow* sheet = Screen_OpenerWindow(this, ScreenId::SeibiForm))
                sheet->close();
        openRequests();
        break;
    case 5:
        FuelTank_SaveDefaults(s_.entries.tankCount, s_.entries.capacity1, s_.entries.capacity2,
                              s_.entries.oneTank);
        break;
    case 6:
        PhotoCommand_Preview(s_, companions_);
        break;
    default:
        break;
    }
}

void KirokuboNewForm::Form_Unload(int& cancel)
{
    (void)cancel;
    hideForUnload();
    const UnloadRoute route = Unload_Route(s_.sel.formMode, QString::number(s_.handedMode), s_.ReturnToOpener,
                                           s_.job.OpenMeasureKeys, vehicle_);
    UnloadRoute_Apply(this, route);
}

} // namespace lm::recordbook
