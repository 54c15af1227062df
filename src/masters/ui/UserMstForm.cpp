/*
 * Shows the customer records of a chosen period or search in a grid, puts the current row into
 * editable boxes, and runs find, change, delete and bulk delete on them. The period combo and the
 * search both end in refresh, which loads snap_.rows and rebuilds the grid's model in the same
 * order, so a grid row number is also an index into snap_.rows. Moving the current row refills the
 * boxes, and followValues hands the contents of boxes, combo and search panel to snap_, which the
 * CustomerFlow calls take. Widgets must exist before signals are connected, and the first load
 * waits for the first show.
 */
#include "masters/ui/UserMstForm.h"

#include "base/era_dates.h"
#include "base/files.h"
#include "base/focus_passing.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/date_forms.h"
#include "controls/form_helpers.h"
#include "controls/twips.h"
#include "controls/value_entry.h"
#include "controls/value_follow.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/screen_close.h"
#include "masters/ui/row_grid.h"
#include "platform/env/env.h"
#include "print/box_limits.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "vehicle/vehicle_id.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>

namespace lm::masters
{

namespace
{

// The window's inner size, in twips.
constexpr int kUserFormWidth = 15090;
constexpr int kFormHeight = 9225;

// Titles by SSCommand1 index, so the order here must match that of the buttons; indexes 0 and 1
// share one title, and the last entry keeps tag within the array for 終了.
const char* const kUserTags[] = {"顧客マスター検索",     "顧客マスター検索",     "顧客マスター変更",
                                 "顧客マスター指定削除", "顧客マスター一括削除", ""};

// The fields of the detail area that take their text from a code list.
bool isCodeField(int index)
{
    // Box 0 lists 支局名, box 10 受付店舗 and box 11 受付者; DetailCode_Select picks the kind of list from
    // the same numbers.
    return index == 0 || index == 10 || index == 11;
}

QString tag(int index)
{
    return QString::fromUtf8(kUserTags[index]);
}

// A month typed as "2024/06" or as an era month ("R06年06月"); invalid when it is neither.
// The month of a search field: its first day, or none.
QDate monthOf(const QVariant& value)
{
    // Search bounds keep to the first of the month: 2024-06-17 becomes 2024-06-01, and a value
    // that is not a valid date becomes a null QDate.
    const QDate d = value.toDate();
    return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}

} // namespace

UserMstForm::UserMstForm(QWidget* parent) : Screen(ScreenId::UserMstForm, parent)
{
    setWindowTitle(QStringLiteral("顧客マスター保守"));
    setFixedSize(Twips_ToPixels(kUserFormWidth), Twips_ToPixels(kFormHeight));
    buildDetail();
    buildList();
    buildSearchPanel();
    SSPanel1[1] = new QLabel(this);
    SSPanel1[1]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The status line's picture sits at its left, in the room its text leaves with leading blanks.
    Picture1 = new QLabel(SSPanel1[1]);
    Picture1->move(4, 4);
    SSPanel1[1]->hide();
    Twips_Place({{SSPanel1[1], 105, 8640, 13500, 450}, {SSCommand1[5], 13755, 8640, 1230, 450}});

    // The signal also fires when code sets another index, and the screen relies on that to reload.
    // Setting the index already shown fires nothing, which is why deleteOne and reloadShown can
    // also call CSComboBox1_Click themselves.
    connect(CSComboBox1, &QComboBox::currentIndexChanged, this, [this] { CSComboBox1_Click(); });
    // Buttons and the detail and search fields turn cyan while they hold the focus.
    auto* buttonFocus = new ButtonFocusColour(this);
    for (QPushButton* b : SSCommand1)
        buttonFocus->watch(b);
    for (QPushButton* b : SSCommand2)
        buttonFocus->watch(b);
    auto* fieldFocus = new ButtonFocusColour(this, QPalette::Base);
    for (size_t i = 4; i < imText1.size(); ++i)
        fieldFocus->watch(imText1[i]);
    for (QLineEdit* e : imText2)
        fieldFocus->watch(e);
    // Esc closes the search panel while it is open, else the window.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With the panel open, Esc does what ｷｬﾝｾﾙ does, emptying the search conditions as well as
    // closing the panel.
    connect(esc, &QShortcut::activated, this, [this] {
        if (Picture2->isVisible())
            SSCommand2_Click(1);
        else
            Screen_Close(this);
    });
    for (QLineEdit* e : imText1)
        e->installEventFilter(this);
    // One button of the exclusive pair is enough: whichever is clicked, LvChoice1[1] toggles once,
    // so the list is read again once.
    connect(LvChoice1[1], &QRadioButton::toggled, this, [this] { LvChoice1_Change(); });
    // This is tied to the grid's present selection model, which a setModel call would replace.
    // refresh empties model_ in place, which keeps the connection working.
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { TDBGrid1_RowColChange(); });
    followValues();
}

QLabel* UserMstForm::caption(const char* text, QWidget* parent, int left, int top, int width)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    // Centres a 270-high caption on a 360-high box in the same row: (360 - 270) / 2 = 45.
    Twips_Place({{l, left, top + 45, width, 270}});
    return l;
}

void UserMstForm::buildDetail()
{
    detailFrame = new QGroupBox(QStringLiteral("【 マスター内容 】"), this);
    Twips_Place({{detailFrame, 105, 60, 14880, 3960}});
    // The box numbers set up here are used throughout: 0 to 3 are the plate, 4 to 12 the
    // customer's details. TDBGrid1_RowColChange, followValues, applyFound and eventFilter all
    // count on them.
    for (size_t i = 0; i < imText1.size(); ++i) {
        imText1[i] = new QLineEdit(detailFrame);
        imText1[i]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        // A customer's names and addresses reach the CP932 files (e-JIBAI, line and handheld files).
        Cp932Entry_Guard(imText1[i]);
    }
    // The names and addresses take what the documents that print them hold.
    for (size_t i : {4, 6})
        Cp932Entry_Guard(imText1[i], print::Box_Limit(print::Box::CustomerName).chars);
    for (size_t i : {5, 7})
        Cp932Entry_Guard(imText1[i], print::Box_Limit(print::Box::CustomerAddress).chars);
    // 郵便番号, 電話番号 and E-MAIL take what their kinds take, as every screen's boxes of those kinds do.
    ValueEntry_Guard(imText1[8], ValueKind::PostCode, QStringLiteral("郵便番号"));
    ValueEntry_Guard(imText1[9], ValueKind::Phone, QStringLiteral("電話番号"));
    ValueEntry_Guard(imText1[12], ValueKind::MailAddress, QStringLiteral("E-MAIL"));
    // The registration number: office, class, kana and serial; the office and class fields change
    // places by the row shown (placePlate).
    for (int i : {0, 1})
        imText1[size_t(i)]->setToolTip(QStringLiteral("車両登録番号"));
    imDate1 = new QLabel(detailFrame);
    imDate1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Twips_Place({{imText1[0], 90, 360, 1170, 360},
                 {imText1[1], 1335, 360, 630, 360},
                 {imText1[2], 2010, 360, 420, 360},
                 {imText1[3], 2475, 360, 870, 360},
                 {imDate1, 5385, 360, 2505, 360},
                 {imText1[10], 9105, 360, 2100, 360},
                 {imText1[11], 12090, 360, 2610, 360},
                 {imText1[4], 1335, 840, 6000, 360},
                 {imText1[5], 1335, 1290, 13365, 360},
                 {imText1[6], 1335, 1740, 6000, 360},
                 {imText1[7], 1335, 2190, 13365, 360},
                 {imText1[8], 1335, 2640, 1500, 360},
                 {imText1[9], 4020, 2640, 2400, 360},
                 {imText1[12], 7620, 2640, 7080, 360}});
    caption("最終受付", detailFrame, 4500, 360, 840);
    caption("受付店舗", detailFrame, 8250, 360, 840);
    caption("受付者", detailFrame, 11265, 360, 780);
    caption("使用者氏名", detailFrame, 90, 840, 1200);
    caption("住所", detailFrame, 90, 1290, 1200);
    caption("依頼者氏名", detailFrame, 90, 1740, 1200);
    caption("住所", detailFrame, 90, 2190, 1200);
    caption("郵便番号", detailFrame, 90, 2640, 1200);
    caption("電話番号", detailFrame, 3000, 2640, 1000);
    caption("E-MAIL", detailFrame, 6600, 2640, 1000);
    const char* const buttonCaptions[] = {"車番検索", "検索条件", "変更", "指定削除", "一括削除", "終了"};
    const char* const tips[] = {"入力された車両登録番号を検索します。",
                                "一覧リストに表示する条件を設定します。",
                                "顧客ﾏｽﾀｰの登録内容を変更します。",
                                "【マスター内容】に表示されている顧客を削除します。",
                                "【マスター一覧】に表示されている顧客を一括削除します。",
                                "顧客マスター保守を終了します。"};
    for (int i = 0; i < 6; ++i) {
        // Only 終了 is a child of the window. searchPanel_Show disables detailFrame, which disables
        // the other five with it, while this one stays usable.
        SSCommand1[size_t(i)] =
            new QPushButton(QString::fromUtf8(buttonCaptions[i]),
                            i == 5 ? static_cast<QWidget*>(this) : static_cast<QWidget*>(detailFrame));
        SSCommand1[size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    // Left to right: 変更, 指定削除, 一括削除, 検索条件, 車番検索.
    int left = 7875;
    for (int i : {2, 3, 4, 1, 0}) {
        Twips_Place({{SSCommand1[size_t(i)], left, 3345, 1320, 480}});
        left += 1365;
    }
}

void UserMstForm::placePlate(bool classFirst)
{
    // Box 1 is 630 wide and box 0 is 1170, so with the class first they span 90 to 720 and 810 to
    // 1980, still short of box 2 at 2010. Just the places change; imText1[0] goes on holding the
    // office.
    if (classFirst) {
        Twips_Move(imText1[1], 90, 360);
        Twips_Move(imText1[0], 810, 360);
    } else {
        Twips_Move(imText1[0], 90, 360);
        Twips_Move(imText1[1], 1335, 360);
    }
}

void UserMstForm::buildList()
{
    listFrame = new QGroupBox(CustomerFrame_Caption(true), this);
    Twips_Place({{listFrame, 105, 4080, 14880, 4440}});
    caption("最終受付", listFrame, 300, 330, 960);
    CSComboBox1 = new QComboBox(listFrame);
    LvChoice1[0] = new QRadioButton(QStringLiteral("車両登録№順"), listFrame);
    LvChoice1[1] = new QRadioButton(QStringLiteral("最終受付日順"), listFrame);
    LvChoice1[0]->setChecked(true);
    SSPanel1[0] = new QLabel(QStringLiteral("登録件数"), listFrame);
    SSPanel1[0]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SSPanel1[0]->setAlignment(Qt::AlignCenter);
    model_ = new QStandardItemModel(this);
    TDBGrid1 = RowView_Make(model_, listFrame);
    Twips_Place({{CSComboBox1, 1305, 330, 4400, 360},
                 {LvChoice1[0], 5910, 210, 1485, 420},
                 {LvChoice1[1], 7395, 210, 1485, 420},
                 {SSPanel1[0], 9000, 345, 2400, 330},
                 {TDBGrid1, 60, 720, 14760, 3600}});
}

// The panel's parent is the window: searchPanel_Show disables detailFrame and listFrame, and a
// panel inside either would be disabled with it.
void UserMstForm::buildSearchPanel()
{
    // Opened over the top of the list, so the detail rows stay as they are.
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    panel->setAutoFillBackground(true);
    Picture2 = panel;
    Twips_Place({{Picture2, 105, 4800, 14880, 2280}});
    auto* title = new QLabel(
        QStringLiteral("検索条件の設定 (指定した文字や日付が含まれるデータを検索します)"), Picture2);
    title->setObjectName(QStringLiteral("SSPanel2"));
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setAlignment(Qt::AlignCenter);
    Twips_Place({{title, 15, 15, 14850, 330}});
    const char* const captions[] = {"使用者氏名", "使用者住所", "依頼者氏名",
                                    "依頼者住所", "受付店舗",   "受付者"};
    for (int i = 0; i < 6; ++i)
        imText2[size_t(i)] = new QLineEdit(Picture2);
    for (int i = 0; i < 2; ++i) {
        ImDate2[size_t(i)] = new ImDate(Picture2);
        ImDate2[size_t(i)]->setFormat(QStringLiteral("gee.mm"));
        DateForm_Apply(ImDate2[size_t(i)], DateKind::Month);
    }
    SSCheck1[0] = new QRadioButton(QStringLiteral("いずれかを満たすもの (OR)"), Picture2);
    SSCheck1[1] = new QRadioButton(QStringLiteral("全てを満たすもの (AND)"), Picture2);
    SSCheck1[0]->setChecked(true);
    const char* const panelCaptions[] = {"OK", "ｷｬﾝｾﾙ", "消去"};
    for (int i = 0; i < 3; ++i) {
        SSCommand2[size_t(i)] = new QPushButton(QString::fromUtf8(panelCaptions[i]), Picture2);
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    }
    for (int row = 0; row < 2; ++row) {
        caption(captions[row * 2], Picture2, 120, 420 + row * 435, 1200);
        caption(captions[row * 2 + 1], Picture2, 7200, 420 + row * 435, 1200);
    }
    caption("最終受付日", Picture2, 120, 1290, 1200);
    caption("～", Picture2, 3780, 1290, 300);
    caption(captions[4], Picture2, 7200, 1290, 1200);
    caption(captions[5], Picture2, 11250, 1290, 1000);
    Twips_Place({{imText2[0], 1335, 420, 5700, 360},
                 {imText2[1], 8415, 420, 6300, 360},
                 {imText2[2], 1335, 855, 5700, 360},
                 {imText2[3], 8415, 855, 6300, 360},
                 {ImDate2[0], 1335, 1290, 2400, 360},
                 {ImDate2[1], 4125, 1290, 2400, 360},
                 {imText2[4], 8415, 1290, 2700, 360},
                 {imText2[5], 12270, 1290, 2445, 360},
                 {SSCheck1[0], 1335, 1770, 3000, 360},
                 {SSCheck1[1], 4500, 1770, 3000, 360},
                 {SSCommand2[2], 10605, 1740, 1320, 420},
                 {SSCommand2[0], 11970, 1740, 1320, 420},
                 {SSCommand2[1], 13335, 1740, 1320, 420}});
    // Without an explicit hide the panel would appear together with the window.
    Picture2->hide();
}

void UserMstForm::searchPanel_Show(bool shown)
{
    // reloadShown and SSCommand2_Click look at snap_.searchOpen to decide whether to close the
    // panel, so the flag, the two frames and the panel's visibility are switched together here.
    snap_.searchOpen = shown;
    detailFrame->setEnabled(!shown);
    listFrame->setEnabled(!shown);
    Picture2->setVisible(shown);
    if (shown) {
        Picture2->raise();
        imText2[0]->setFocus();
    }
}

void UserMstForm::Form_Load()
{
    // While this is true the sort buttons start no load and a code box taking the focus opens no
    // list.
    snap_.firstActivate = true;
    Button_Pictures(settings::paths().BmpDir, {{SSCommand1[0], u"検索.gif"},
                                               {SSCommand1[1], u"検索.gif"},
                                               {SSCommand1[2], u"登録.gif"},
                                               {SSCommand1[3], u"削除.gif"},
                                               {SSCommand1[4], u"削除.gif"},
                                               {SSCommand1[5], u"終了.gif"}});
    Picture1->setPixmap(
        QPixmap(Picture_Path(settings::paths().BmpDir, QStringLiteral("情報.gif"))).scaledToHeight(16));
    snap_.periods = CustomerPeriod_List(env::today());
    // Adding the first item to an empty combo makes it current and would load the list from here.
    // The blocker prevents that, and ending at -1 makes the later choice of PeriodAll a real
    // change, which does load.
    const QSignalBlocker block(CSComboBox1);
    CSComboBox1->clear();
    for (const CustomerPeriod& p : snap_.periods)
        CSComboBox1->addItem(p.shown);
    CSComboBox1->setCurrentIndex(-1);
}

void UserMstForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Each activation centres the window across the main window, a tenth of the room left from its top.
    placeInArea(10);
    if (snap_.firstActivate)
        Form_FirstActivate();
}

bool UserMstForm::eventFilter(QObject* watched, QEvent* event)
{
    const auto* at = std::find(imText1.begin(), imText1.end(), watched);
    if (at == imText1.end())
        return Screen::eventFilter(watched, event);
    const int index = int(at - imText1.begin());
    QLineEdit* field = *at;
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        field->setText(field->text().trimmed());
        if (isCodeField(index) && field->text().isEmpty() && !Focus_Passing(reason) && !snap_.firstActivate) {
            // Focus from a click arrives before the press itself. The flag, set before the list
            // opens, tells the MouseButtonPress case that this click has already had its list.
            listedOnFocus_ = reason == Qt::MouseFocusReason;
            DetailCode_Select(index);
        }
        break;
    }
    case QEvent::FocusOut: {
        // setFocus called without a reason gives OtherFocusReason, so focus moved by the program,
        // as in refresh or searchPanel_Show, starts no vehicle search; nor does leaving the box
        // while the window is not visible.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        field->setText(field->text().trimmed());
        // Leaving the serial number finds the vehicle typed.
        if (index == 3 && !Focus_Passing(reason) && reason != Qt::OtherFocusReason && isVisible())
            SSCommand1_Click(0);
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && isCodeField(index)) {
            DetailCode_Select(index);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // This press belongs to the click that already opened a list on focus; it clears the flag
        // and goes on to the box without opening a second one.
        if (listedOnFocus_) {
            listedOnFocus_ = false;
            break;
        }
        // A click on a filled code box opens its list too. Taking the focus here does not open it
        // twice, as the FocusIn case wants an empty box; returning true keeps the press from the
        // line edit.
        if (isCodeField(index) && !field->text().trimmed().isEmpty()) {
            field->setFocus(Qt::MouseFocusReason);
            DetailCode_Select(index);
            return true;
        }
        break;
    default:
        break;
    }
    return Screen::eventFilter(watched, event);
}

void UserMstForm::DetailCode_Select(int index)
{
    if (!isCodeField(index))
        return;
    QLineEdit* field = imText1[size_t(index)];
    // Where the list opens, in twips from the window's top left corner.
    const QPoint origin = mapToGlobal(QPoint(0, 0)) * 15;
    const QString kind = index == 10   ? QStringLiteral("受付店舗")
                         : index == 11 ? QStringLiteral("受付者")
                                       : QStringLiteral("支局名");
    // origin counts 15 twips to the pixel: a window at pixel (100, 50) gives (1500, 750), so the
    // list for box 0 is asked for at (3300, 2790).
    const QPoint offset = index == 0 ? QPoint(1800, 2040) : QPoint(10500, 2890);
    // The code is read from the first five characters of codeText: 00012 gives 12, and an unset or
    // non-numeric property gives 0.
    const int code = field->property("codeText").toString().left(5).trimmed().toInt();
    CodeField_Select(host().codeLists, origin.x() + offset.x(), origin.y() + offset.y(), kind, kind, code,
                     field);
}

void UserMstForm::Form_FirstActivate()
{
    // Covers a first show with no periods loaded yet. firstActivate is cleared after this, because
    // Form_Load sets it to true.
    if (snap_.periods.isEmpty())
        Form_Load();
    snap_.firstActivate = false;
    // When applyOutcome returns true the method stops with no list loaded; otherwise moving the
    // combo from -1 to PeriodAll triggers the first load.
    if (applyOutcome(CustomerFlow_Repair()))
        return;
    CSComboBox1->setCurrentIndex(PeriodAll);
}

void UserMstForm::refresh(const CustomerQuery& query)
{
    SSPanel1[1]->setText(QString(9, u' ') +
                         QStringLiteral("顧客マスターを読み込んでいます｡　しばらくお待ち下さい｡ "));
    SSPanel1[1]->show();
    // repaint draws the message at once; a plain update would wait for the event loop, which gets
    // no turn until the load below is done.
    SSPanel1[1]->repaint();
    CustomerFlow_Load(snap_, query);
    model_->clear();
    model_->setHorizontalHeaderLabels({QStringLiteral("車両登録番号"), QStringLiteral("受付日１回目"),
                                       QStringLiteral("受付日２回目"), QStringLiteral("受付日３回目"),
                                       QStringLiteral("受付日４回目"), QStringLiteral("受付日５回目"),
                                       QStringLiteral("最終受付日")});
    for (const CustomerRow& r : snap_.rows) {
        QList<QStandardItem*> items{new QStandardItem(r.車両No)};
        for (const QDateTime& d : r.受付日)
            items << new QStandardItem(CustomerDate_Text(d));
        items << new QStandardItem(CustomerDate_Text(r.最終受付日));
        model_->appendRow(items);
    }
    TDBGrid1->resizeColumnsToContents();
    SSPanel1[1]->hide();
    if (listCount() > 0) {
        showCount();
        listFrame->setTitle(CustomerFrame_Caption(snap_.listUnfiltered));
        // After the model's reset no row is current, so picking row 0 counts as a change and fills
        // the detail boxes through TDBGrid1_RowColChange.
        TDBGrid1->setCurrentIndex(model_->index(0, 0));
        TDBGrid1->setFocus();
        return;
    }
    // With no rows there is no row change to react to, so the boxes are emptied by a direct call.
    TDBGrid1_RowColChange();
    if (!snap_.listUnfiltered)
        clearSearch();
    CustomerFlow_SayEmpty(snap_);
}

void UserMstForm::showCount()
{
    SSPanel1[0]->setText(CustomerCount_Text(listCount()));
}

void UserMstForm::CSComboBox1_Click()
{
    const int entry = CSComboBox1->currentIndex();
    if (entry < 0)
        return;
    // The period and listUnfiltered are set before refresh, which passes snap_ to the load and
    // takes the frame's caption and its handling of an empty list from listUnfiltered.
    snap_.period = entry;
    snap_.listUnfiltered = entry == PeriodAll;
    refresh(snap_.periods[entry].query);
    SSCommand1[4]->setEnabled(BulkDelete_Offered(entry, listCount(),
                                                 settings::sysInt(settings::sysinit::kShikibetsuYears),
                                                 settings::sysInt(settings::sysinit::kUnstockedDelete)));
    // An empty period falls back to PeriodAll, which runs this method once more through the
    // combo's signal; if that list is empty too, the screen closes, so the fallback does not go
    // round again.
    if (listCount() == 0) {
        if (snap_.listUnfiltered)
            Screen_Close(this);
        else
            CSComboBox1->setCurrentIndex(PeriodAll);
    }
}

void UserMstForm::LvChoice1_Change()
{
    snap_.order = LvChoice1[1]->isChecked() ? CustomerOrder::Reception : CustomerOrder::Registration;
    LvChoice1[0]->setToolTip(snap_.order == CustomerOrder::Registration
                                 ? QStringLiteral("車両登録№順(小⇒大)表示中")
                                 : QStringLiteral("最終受付日順(旧⇒新)表示中"));
    if (!snap_.firstActivate)
        CSComboBox1_Click();
}

int UserMstForm::currentRow() const
{
    const int r = TDBGrid1->currentIndex().row();
    // The row is checked against snap_.rows as well, because refresh replaces the rows before it
    // clears the model and the grid may still point past their end; -1 stands for no row.
    return r >= 0 && r < snap_.rows.size() ? r : -1;
}

void UserMstForm::TDBGrid1_RowColChange()
{
    for (QLineEdit* e : imText1)
        e->clear();
    imDate1->clear();
    // The row comes from the grid, not from snap_.current: followValues connects its row handler
    // after this one and slots run in connection order, so snap_.current still holds the old row
    // here.
    const int r = currentRow();
    if (r < 0)
        return;
    const CustomerRow& c = snap_.rows[r];
    bool classFirst = false;
    const std::array<QString, 4> plate = CarID_PlateBoxes(c.車両No, c.車両ID, classFirst);
    placePlate(classFirst);
    for (int i = 0; i < 4; ++i)
        imText1[size_t(i)]->setText(plate[size_t(i)].trimmed());
    const QString texts[] = {c.使用者,     c.使用者住所, c.依頼者, c.依頼者住所, c.依頼者郵便番号,
                             c.依頼者電話, c.受付店舗,   c.受付者, c.MailAdrs};
    // texts follows the box numbers from 4 on: i = 4, 依頼者郵便番号, lands in imText1[8], and i = 8,
    // MailAdrs, in imText1[12].
    for (int i = 0; i < 9; ++i)
        imText1[size_t(4 + i)]->setText(texts[i]);
    imDate1->setText(CustomerDate_Text(c.最終受付日));
}

// Each control hands the value it takes into the snapshot as it changes, typed or filled from the row the
// list moved to: the commands and the question before the screen closes read the snapshot.
void UserMstForm::followValues()
{
    UserMstSnapshot& s = snap_;
    for (size_t i = 0; i < s.plate.size(); ++i)
        Value_Follow(this, imText1[i], s.plate[i]);
    CustomerEdit& d = s.detail;
    // The pairs go by box number, so their order is free, but each number must name the same field
    // as in TDBGrid1_RowColChange, or a value shown as one field would be handed on as another.
    const std::array<std::pair<size_t, QString*>, 9> detail{{{4, &d.使用者},
                                                             {5, &d.使用者住所},
                                                             {6, &d.依頼者},
                                                             {7, &d.依頼者住所},
                                                             {8, &d.依頼者郵便番号},
                                                             {9, &d.依頼者電話},
                                                             {12, &d.MailAdrs},
                                                             {10, &d.受付店舗},
                                                             {11, &d.受付者}}};
    for (const auto& [box, value] : detail)
        Value_Follow(this, imText1[box], *value);
    // The list's row as it moves, and none once its rows are read again.
    const auto row = [this] { snap_.current = currentRow(); };
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, row);
    // A model reset drops the current row without a currentChanged signal, so it is followed
    // separately; otherwise snap_.current would keep an index into the old rows.
    connect(model_, &QAbstractItemModel::modelReset, this, row);
    Value_Follow(this, CSComboBox1, s.period, [](const QComboBox& c) { return c.currentIndex(); });
    // The search panel's conditions, typed or cleared.
    CustomerSearch& search = s.searchEntry;
    for (size_t i = 0; i < search.texts.size(); ++i)
        Value_Follow(this, imText2[i], search.texts[i]);
    Value_Follow(this, ImDate2[0], search.fromMonth, [](const ImDate& d) { return monthOf(d.Value()); });
    Value_Follow(this, ImDate2[1], search.toMonth, [](const ImDate& d) { return monthOf(d.Value()); });
    // Following the OR button is enough, since AND is checked exactly when OR is not.
    Value_Follow(this, SSCheck1[0], search.orJoin);
}

void UserMstForm::applyFound(const CustomerFound& found, bool keepTyped)
{
    if (applyOutcome(found.outcome))
        return;
    if (found.toFirstRow)
        TDBGrid1->setCurrentIndex(model_->index(0, 0));
    if (found.row < 0 || currentRow() == found.row)
        return;
    if (!keepTyped) {
        TDBGrid1->setCurrentIndex(model_->index(found.row, 0));
        return;
    }
    // The list moves to the vehicle found without filling the detail fields again.
    std::array<QString, 13> typed;
    // Moving the row runs TDBGrid1_RowColChange at once and overwrites all thirteen boxes, so
    // their texts are copied first. Boxes 4 to 12 are put back afterwards; 0 to 3 keep the plate
    // of the row found.
    for (size_t i = 0; i < typed.size(); ++i)
        typed[i] = imText1[i]->text();
    TDBGrid1->setCurrentIndex(model_->index(found.row, 0));
    for (size_t i = 4; i < typed.size(); ++i)
        imText1[i]->setText(typed[i]);
}

void UserMstForm::SSCommand1_Click(int index)
{
    const QString title = tag(index);
    switch (index) {
    case 0:
        applyFound(CustomerFlow_Find(snap_, title), false);
        break;
    case 1:
        searchPanel_Show(true);
        break;
    case 2:
        // A postal code, phone or mail address left incomplete is said under its box; nothing is saved.
        if (!ValueEntry_RefuseUnwhole(this))
            change(title);
        break;
    case 3:
        deleteOne(title);
        break;
    case 4:
        deleteBulk(title);
        break;
    default:
        Screen_Close(this);
    }
}

bool UserMstForm::hasUnsavedEntries() const
{
    // Compared with the row rather than watched as typed: a customer chosen from a code list counts, and
    // the 変更 that moves the list to the typed plate keeps the typed fields over the new row's.
    return UserMst_Unsaved(snap_);
}

void UserMstForm::change(const QString& title)
{
    // Passing true for keepTyped lets the flow move the list to another vehicle's row without
    // losing the typed details that are to be saved.
    const CustomerOutcome out =
        CustomerFlow_Change(snap_, title, [this](const CustomerFound& f) { applyFound(f, true); });
    if (applyOutcome(out.outcome) || !out.written)
        return;
    // The reload makes row 0 current, so the row number is kept and the grid moved back to it if
    // the new list is long enough.
    const int keep = out.found.row;
    CSComboBox1_Click();
    if (keep < snap_.rows.size())
        TDBGrid1->setCurrentIndex(model_->index(keep, 0));
}

void UserMstForm::deleteOne(const QString& title)
{
    const CustomerOutcome out =
        CustomerFlow_Delete(snap_, title, [this](const CustomerFound& f) { applyFound(f, false); });
    if (applyOutcome(out.outcome) || !out.written)
        return;
    const int entry = CSComboBox1->currentIndex();
    // The list has not been read again yet, so one row less one gives 0: the period is now empty,
    // and choosing PeriodAll reloads by signal. In PeriodAll itself that would fire nothing, so
    // the direct call below reloads, and closes the screen if no rows are left.
    if (listCount() - 1 == 0 && entry != PeriodAll) {
        CSComboBox1->setCurrentIndex(PeriodAll);
        return;
    }
    CSComboBox1_Click();
}

void UserMstForm::deleteBulk(const QString& title)
{
    // The first port disables the window and shows the status line while the deletion runs; the
    // second repaints each message at once, so it shows before control returns to the event loop.
    const BulkDeletePorts ports{[this](bool running) {
                                    setEnabled(!running);
                                    SSPanel1[1]->setVisible(running);
                                },
                                [this](const QString& s) {
                                    SSPanel1[1]->setText(s);
                                    SSPanel1[1]->repaint();
                                }};
    applyOutcome(CustomerFlow_BulkDelete(snap_, title, ports));
}

void UserMstForm::reloadShown()
{
    // exchange takes the request out of snap_, so a later call does not repeat it. Another period
    // reloads by signal; the same one, or no request at all, by direct call. A search alone skips
    // both, as the refresh below loads its rows.
    const std::optional<int> entry = std::exchange(snap_.choosePeriod, std::nullopt);
    // A period chosen already is read again (the whole list after a search of the whole list).
    if (entry && CSComboBox1->currentIndex() != *entry)
        CSComboBox1->setCurrentIndex(*entry);
    else if (entry || !snap_.search)
        CSComboBox1_Click();
    if (!snap_.searchOpen)
        searchPanel_Show(false);
    const std::optional<CustomerQuery> query = std::exchange(snap_.search, std::nullopt);
    if (!query)
        return;
    snap_.listUnfiltered = false;
    refresh(*query);
    // 一括削除 is offered by period in CSComboBox1_Click. A search result does not pass through there,
    // so the button is switched off here.
    SSCommand1[4]->setEnabled(false);
    if (listCount() == 0) {
        // The blocker keeps CSComboBox1_Click out of this fallback, so the whole list is read
        // once, by the refresh below, and 一括削除 stays off.
        const QSignalBlocker block(CSComboBox1);
        CSComboBox1->setCurrentIndex(PeriodAll);
        snap_.listUnfiltered = true;
        refresh(snap_.periods[PeriodAll].query);
    }
}

void UserMstForm::clearSearch()
{
    // The emptied fields reach snap_.searchEntry through followValues, so the next search starts
    // without the old conditions. Checking OR at the end unchecks AND by itself.
    for (QLineEdit* e : imText2)
        e->clear();
    for (ImDate* e : ImDate2)
        e->setValue(QVariant());
    SSCheck1[0]->setChecked(true);
}

void UserMstForm::SSCommand2_Click(int index)
{
    if (index == 2) {
        clearSearch();
        imText2[0]->setFocus();
        return;
    }
    if (index == 1) {
        clearSearch();
        searchPanel_Show(false);
        return;
    }
    // The flow decides whether the panel closes: while snap_.searchOpen stays true, the panel
    // remains up with what was typed.
    applyOutcome(CustomerFlow_Search(snap_, snap_.searchEntry));
    if (!snap_.searchOpen)
        searchPanel_Show(false);
}

void UserMstForm::closeByOutcome()
{
    Screen_Close(this);
}

} // namespace lm::masters
