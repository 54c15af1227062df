/*
 * Builds the diagnosis screen's controls, loads a vehicle's job into them, and turns clicks and
 * focus changes into calls on the rule functions that work on job_. Form_Load sets the car id and
 * shows the screen; the first Form_Activate then loads the job, replays the stored conditions and
 * fills the controls from job_ and view_. The print and preview buttons read the controls back
 * through takeBoxes and sheetShown. The flags loading_, firstActivate_, cancelHover_ and closed_,
 * shared with the base class, keep handlers from acting while the screen opens or is being left.
 */
#include "service/screens/ui/SKRMainForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/date_forms.h"
#include "controls/focus_return.h"
#include "controls/twips.h"
#include "controls/value_entry.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "service/screens/skr_save.h"
#include "service/screens/skr_sheet.h"
#include "settings/paths.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::service
{

namespace
{

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

} // namespace

SKRMainForm::SKRMainForm(const BoardSelectionPorts& board)
    : SkrScheduleScreen(ScreenId::SKRMainForm, SkrScreen::Diagnosis), board_(board)
{
    // The service diagnosis screen, under the caption its print confirmation (ｻｸﾚﾑ印字確認) and its
    // messages name it by.
    setWindowTitle(QStringLiteral("サクレム"));
    showGuidePanel = true;
    build();
}

// ImNumber1 is a member of this class, so the base reaches the mileage box through this override.
QWidget* SKRMainForm::mileageBox() const
{
    return ImNumber1;
}

// Defined here because the header only forward-declares Preview, and unique_ptr needs the complete
// type to delete it.
SKRMainForm::~SKRMainForm() = default;

// Creates the header controls first and places them in the grid afterwards. The panel numbers do
// not follow the grid order, so a panel is moved by changing its addWidget line, not its index.
QWidget* SKRMainForm::buildHeader()
{
    QGridLayout* g = nullptr;
    QGroupBox* frame = headerFrame(g);
    for (int i = 0; i < 10; ++i)
        SSPanel1[size_t(i)] = valuePanel(frame, i, 80);
    imDate1 = new ImDate(frame);
    imDate1->setObjectName(QStringLiteral("imDate1_0"));
    DateForm_Apply(imDate1, DateKind::Day);
    const char16_t* phones[4] = {u"お電話（自宅）", u"（勤務先）", u"FAX", u"Eﾒｰﾙ"};
    for (int i = 0; i < 4; ++i) {
        imText1[size_t(i)] = new ImText(frame);
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        // 自宅, 勤務先 and FAX are phone numbers, the last a mail address.
        ValueEntry_Guard(imText1[size_t(i)], i < 3 ? ValueKind::Phone : ValueKind::MailAddress,
                         QString::fromUtf16(phones[i]));
    }
    // ImNumber1 and the base's Combo1[3] must exist before the grid lines below place them.
    ImNumber1 = mileageBoxBuild(frame);
    inspectorListBuild(frame);
    g->addWidget(caption(QStringLiteral("受付"), frame), 0, 0);
    g->addWidget(imDate1, 0, 1);
    g->addWidget(caption(QStringLiteral("お客様名"), frame), 0, 2);
    g->addWidget(SSPanel1[1], 0, 3, 1, 3);
    g->addWidget(caption(QStringLiteral("受注番号"), frame), 0, 6);
    g->addWidget(SSPanel1[4], 0, 7);
    g->addWidget(caption(QStringLiteral("住所"), frame), 1, 0);
    g->addWidget(SSPanel1[2], 1, 1, 1, 3);
    g->addWidget(SSPanel1[3], 1, 4, 1, 4);
    g->addWidget(caption(QStringLiteral("お電話（自宅）"), frame), 2, 0);
    g->addWidget(imText1[0], 2, 1);
    g->addWidget(caption(QStringLiteral("（勤務先）"), frame), 2, 2);
    g->addWidget(imText1[1], 2, 3);
    g->addWidget(caption(QStringLiteral("FAX"), frame), 2, 4);
    g->addWidget(imText1[2], 2, 5);
    g->addWidget(caption(QStringLiteral("Eﾒｰﾙ"), frame), 2, 6);
    g->addWidget(imText1[3], 2, 7);
    g->addWidget(caption(QStringLiteral("登録No."), frame), 3, 0);
    g->addWidget(SSPanel1[5], 3, 1);
    g->addWidget(caption(QStringLiteral("車名"), frame), 3, 2);
    g->addWidget(SSPanel1[6], 3, 3);
    g->addWidget(caption(QStringLiteral("型式"), frame), 3, 4);
    g->addWidget(SSPanel1[7], 3, 5);
    g->addWidget(caption(QStringLiteral("点検者"), frame), 3, 6);
    g->addWidget(Combo1[3], 3, 7);
    g->addWidget(caption(QStringLiteral("初度登録"), frame), 4, 0);
    g->addWidget(SSPanel1[8], 4, 1);
    g->addWidget(caption(QStringLiteral("総走行距離"), frame), 4, 2);
    g->addWidget(SSPanel1[9], 4, 3);
    g->addWidget(caption(QStringLiteral("年間平均走行距離"), frame), 4, 4);
    g->addWidget(ImNumber1, 4, 5);
    // Takes grid row 5, so the header rows above must stay within 0 to 4.
    previousHintBuild(frame, g);
    return frame;
}

// The header comes first because screenColumn needs it, then the tabs. The connections below use
// judges and ImNumber1, which are null until those two steps have run.
void SKRMainForm::build()
{
    QVBoxLayout* box = screenColumn(buildHeader());
    buildTabs(box, QStringLiteral("整備スケジュール"), QStringLiteral("検査機器による検査結果"), true);

    auto* buttons = new QHBoxLayout;
    const char16_t* captions[] = {u"確定", u"中断", u"暫定", u"確定ﾌﾟﾚﾋﾞｭｰ", u"暫定ﾌﾟﾚﾋﾞｭｰ"};
    const char16_t* tips[] = {u"愛車診断書の印字を行ないます。　サクレムデータが更新されます。",
                              u"サクレム処理を中断します。",
                              u"愛車診断書の印字を行ないます。　サクレムデータは更新されません。",
                              u"確定印字の愛車診断書印刷プレビュー", u"暫定印字の愛車診断書印刷プレビュー"};
    buttons->addStretch(1);
    // Screen order, left to right: both previews, 確定, 暫定, 中断. The numbers remain the button
    // indexes that SSCommand1_Click switches on, so the order can change here without touching the
    // handler.
    for (int i : {3, 4, 0, 2, 1}) {
        SSCommand1[size_t(i)] =
            commandButton(i, captions[i], tips[i], [this](int b) { SSCommand1_Click(b); });
        buttons->addWidget(SSCommand1[size_t(i)]);
    }
    box->addLayout(buttons);

    connect(judges, &SkrJudgeFrame::clicked, this, &SKRMainForm::Label3_Click);
    connect(ImNumber1, &ImNumber::LostFocus, this, &SKRMainForm::ImNumber1_LostFocus);
    // The base puts the broken limit into the box; this callback only words the message for it.
    clampOutOfRange(ImNumber1, [](double limit, bool lower) {
        Mileage_RangeMessage(limit, lower, QStringLiteral("年間平均総走行距離"));
    });
    // These three are watched by eventFilter: the plate panel for the previous-visit hint, 中断 for
    // the hover flag, and the mileage box for its range and the Enter key.
    for (QWidget* w : {static_cast<QWidget*>(SSPanel1[5]), static_cast<QWidget*>(SSCommand1[1]),
                       static_cast<QWidget*>(ImNumber1)})
        w->installEventFilter(this);
    SSPanel1[5]->setAttribute(Qt::WA_Hover);
}

void SKRMainForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const auto picture = [&bmp](QPushButton* b, const QString& file) {
        b->setIcon(QIcon(QPixmap(Picture_Path(bmp, file))));
    };
    picture(SSCommand1[0], QStringLiteral("印刷.gif"));
    picture(SSCommand1[2], QStringLiteral("印刷.gif"));
    picture(SSCommand1[1], QStringLiteral("中断.gif"));
    picture(SSCommand1[3], QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ.gif"));
    picture(SSCommand1[4], QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ.gif"));
    // Must be set before showAndActivate, because the activation hands job_ to the load.
    job_.carId = vehicle_.id;
    firstActivate_ = true;
    showAndActivate([this] { Form_Activate(); });
}

// Runs its body once. beginFirstActivation sets loading_, and both ways out below must clear it
// again; firstActivate_ is cleared only when the load succeeds, which makes later activations
// return at the top.
void SKRMainForm::Form_Activate()
{
    if (!beginFirstActivation())
        return;
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &SKRMainForm::Preview_PrevBtnClick);
    // Tells the display rule whether a text fits the address panel. The width counts as at least
    // 200 pixels: a panel 80 wide still accepts a text of 180, while one 350 wide accepts up to
    // 350.
    const auto fits = [this](const QString& text) {
        return SSPanel1[2]->fontMetrics().horizontalAdvance(text) <= std::max(SSPanel1[2]->width(), 200);
    };
    job_.boardPlate = board_.plate();
    job_.chukoShinki = board_.isChukoShinki();
    // An empty result means go on; a filled one ends the opening. The lists are filled between
    // load and display because they come from the loaded engine, and the display step is skipped
    // when the load has already ended.
    std::optional<ScreenOutcome<>> end = SkrMain_Load(job_, view_);
    if (!end) {
        schedule->model->reload();
        conditions->fill(job_.engine);
        Combo1[3]->addItems(job_.engine.inspectors);
        Combo1[3]->setCurrentIndex(-1);
        schedule->setMonthScale(true);
        end = SkrMain_Display(job_, view_, fits);
    }
    // firstActivate_ stays true here, so a mileage box losing focus while the screen goes away
    // runs no rule.
    if (end) {
        loading_ = false;
        applyOutcome(end);
        return;
    }
    showAll();
    // The conditions of a schedule stored before, each chosen as the user would.
    const StoredConditions c =
        Skr_StoredConditions(job_, print::prog1::DiagPrinted | print::prog1::DiagEntered);
    const int choices[3] = {c.condition, c.difficulty, c.vehicleClass};
    // A negative choice means none is stored and is skipped: {2, -1, 0} picks entry 2 of the first
    // list and entry 0 of the third. The requests returned are not applied one by one; showAll and
    // the schedule call below show the combined result.
    for (int i = 0; i < 3; ++i)
        if (choices[i] >= 0)
            Condition_Chosen(job_, i, choices[i]);
    try {
        print::Layout_Load(DiagnosisLayout(), false);
    } catch (const print::LayoutError&) {
        // Printing reports a missing layout by printing nothing at its items.
    }
    loading_ = false;
    firstActivate_ = false;
    showAll();
    SSTab1->setCurrentIndex(0);
    schedule->apply(job_, SkrRequest{{}, true, true, 0, ColName});
    (imText1[0]->text().isEmpty() ? imText1[0] : imText1[1])->setFocus();
}

// Copies job_ and view_ to the controls and reads nothing back, so it can be repeated after the
// rules have changed the job. It also overwrites the home phone and mail boxes, so text typed
// there must be taken first.
void SKRMainForm::showAll()
{
    const SkrHeader& h = view_.header;
    imDate1->setValue(h.receptionDate);
    showHeaderPanels(h, SSPanel1.data());
    SSPanel1[5]->setText(h.plate);
    SSPanel1[9]->setText(h.totalKm);
    imText1[0]->setText(h.phone);
    imText1[3]->setText(h.mail);
    {
        // Setting the value must not raise the box's signals, or the range handler could answer a
        // value the user never typed.
        QSignalBlocker block(ImNumber1);
        ImNumber1->setValue(double(job_.engine.annualKm));
    }
    conditions->showChoices(job_.engine);
    judges->showJudges(view_.judges, view_.judgesClickable);
    visual->showMarks(job_.engine, view_.itemNames);
    visual->showWear(job_.engine);
    schedule->refresh(job_);
}

// Judgements can be changed by hand only while noLineLink is set. That is also why the redraw
// below passes true for clickable.
void SKRMainForm::Label3_Click(int index)
{
    if (!job_.noLineLink)
        return;
    const JudgeInputs in = JudgeInputs_Of(job_.model.・エンジン, job_.model.・分離, job_.bodyShapeNo);
    Skr_Judge_Show2(index, job_.engine.work, job_.kensa, job_.engine.stage, in, view_.judges,
                    job_.engine.judgeBit);
    judges->showJudges(view_.judges, true);
}

void SKRMainForm::ImNumber1_LostFocus()
{
    // Clicking 中断 takes the focus from this box. The pointer is over the button by then, so
    // cancelHover_ is set and leaving the screen raises no complaint about the mileage.
    if (cancelHover_ || firstActivate_)
        return;
    apply(Mileage_LostFocus(job_, ImNumber1->Value().toDouble(), QStringLiteral("年間平均総走行距離")));
}

bool SKRMainForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    // A focus-in the control no longer holds (a rule run as it was entered handed the focus on) enters
    // nothing.
    if (Focus_InNotHeld(watched, event))
        return Screen::eventFilter(watched, event);
    if (watched == SSPanel1[5] && (t == QEvent::Enter || t == QEvent::Leave)) {
        showPrevious(SSPanel1[5], t == QEvent::Enter);
    } else if (watched == SSCommand1[1] && (t == QEvent::Enter || t == QEvent::Leave)) {
        cancelHover_ = t == QEvent::Enter;
    } else if (watched == ImNumber1 && t == QEvent::FocusIn) {
        // The upper limit depends on the job and the present value, so it is worked out again at
        // each entry into the box.
        ImNumber1->setRange(0, Mileage_UpperLimit(job_, ImNumber1->Value().toDouble()));
    } else if (watched == ImNumber1 && t == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Moving the focus makes the box lose it, which brings the mileage rule into play.
            // Returning true keeps the key from the box itself.
            SSTab1->setFocus();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

// Must run before job_ is saved or previewed, since typing in these boxes does not update the job
// by itself. The mileage stored is the total from panel 9, not the annual figure in ImNumber1.
void SKRMainForm::takeBoxes()
{
    job_.phoneHome = imText1[0]->text();
    job_.mail = imText1[3]->text();
    job_.inspector = Combo1[3]->currentText();
    job_.mileage = vb::CLng(vb::Val(SSPanel1[9]->text()));
}

// Starts from job_ and then overrides with what the controls hold. The work phone and FAX come
// straight from their boxes, as takeBoxes does not copy them into the job.
SkrSheet SKRMainForm::sheetShown() const
{
    SkrSheet sheet = SkrSheet_Of(job_, SSPanel1[5]->text(), view_.itemNames, imDate1->Value());
    sheet.carName = SSPanel1[6]->text();
    sheet.phones = {imText1[0]->text(), imText1[1]->text(), imText1[2]->text()};
    sheet.totalKm = SSPanel1[9]->text();
    sheet.annualKm = ImNumber1->Value().toDouble();
    sheet.annualFormat = ImNumber1->DisplayFormat();
    sheet.chukoShinki = job_.chukoShinki;
    return sheet;
}

void SKRMainForm::printAndSave(int button)
{
    // Both readers are passed as callbacks, so the flow decides when the boxes are taken and when
    // the sheet is built. The outcome may close the screen, so nothing follows it here.
    applyOutcome(SkrFlow_PrintAndSave(
        job_, button, [this] { takeBoxes(); }, [this] { return sheetShown(); }));
}

void SKRMainForm::SSCommand1_Click(int index)
{
    switch (index) {
    case 1:
        closeSheet();
        break;
    case 0:
    case 2:
        // A phone or mail address left incomplete is said under its box; nothing is printed or saved.
        if (!ValueEntry_RefuseUnwhole(this))
            printAndSave(index);
        break;
    case 3:
    case 4: {
        // Remembered so that printing from the preview can go on with the matching button. The
        // check for incomplete entries is not made here; it is made when that button's case runs.
        previewButton_ = index;
        takeBoxes();
        preview_->PreviewType = 1;
        if (QWidget* main = window())
            preview_->setMainWindowSize(Twips_FromPixels(main->width()), Twips_FromPixels(main->height()));
        preview_->setFormWidth(14080);
        preview_->setFormHeight(10400);
        preview_->setZoom(80);
        applyOutcome(SkrFlow_Preview(sheetShown(), *preview_));
        break;
    }
    default:
        break;
    }
}

// Button 3 of the preview prints: a preview opened by button 3 continues as 確定 (0), one opened by
// button 4 as 暫定 (2). Other buttons just close the preview.
void SKRMainForm::Preview_PrevBtnClick(int BtnNo)
{
    if (closed_ || !preview_)
        return;
    preview_->Close();
    if (BtnNo == 3)
        SSCommand1_Click(previewButton_ == 3 ? 0 : 2);
}

// The preview is a separate object that closeScreen knows nothing of, so it is closed first. It is
// null until the first activation has created it.
void SKRMainForm::closeSheet()
{
    if (preview_)
        preview_->Close();
    closeScreen();
}

} // namespace lm::service
