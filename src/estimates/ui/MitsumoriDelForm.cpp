/*
 * Lets the clerk set conditions, lists the issued estimates that meet them and deletes estimates
 * through the same conditions. build() lays out the boxes once; the first activation then runs a
 * search and fills the person box, and closes the screen if either read fails. conditions()
 * gathers the boxes into one EstDelConditions, which goes with the shared state del to the search
 * and delete flows, and show() redraws the table from del.rows. eventFilter() adds what the boxes
 * do beyond typing: the help panel, the office list and the skipping of locked plate boxes.
 */
#include "estimates/ui/MitsumoriDelForm.h"

#include "base/era_dates.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "controls/button_focus.h"
#include "controls/focus_return.h"
#include "estimates/ui/est_widget_helpers.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/vb/vb.h"
#include "settings/mitsumori_settings.h"
#include "store/db_error.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::estimates
{

namespace
{

// Shared by both number boxes. It tells the clerk how a half-filled range is read: only the start
// means that one number, only the end means everything up to it.
const QString NumberHelp =
    QStringLiteral("削除する見積書の見積Ｎｏの範囲を指定します。 　   "
                   "　から(開始)のみが入力された場合はその見積Ｎｏのみが削除されます。"
                   "　から(開始)がブランクで、まで(終了)"
                   "のみの見積Noが入力された場合はその番号以前に発行された見積書が削除されます。");
const QString CustomerHelp = QStringLiteral("削除する見積書のお客様名を指定します。　　　　　　　　入力された"
                                            "文字列が含まれるお客様の見積書が削除されます。");
const QString PlateHelp = QStringLiteral(
    "削除する見積書の車両登録番号を指定します。　　　　　入力された車両登録番号の見積書が削除されます。");
const QString DateHelp =
    QStringLiteral("削除する見積書の発行年月日の範囲を指定します。　　から(開始)"
                   "のみが入力された場合はその発行年月日のみが削除されます。"
                   "　から(開始)がブランクで、まで(終了)"
                   "のみの発行年月日が入力された場合はその発行年月日以前に発行された見積書が削除されま"
                   "す。");

// The parent owns the button. The object name is the control's name with its index, as for the
// other controls of the screen.
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
}

} // namespace

MitsumoriDelForm::MitsumoriDelForm() : Screen(ScreenId::MitsumoriDelForm)
{
    keys_ = new EnterKeys(this);
    build();
}

// Runs from the constructor, before Form_Load sets the pictures and Form_Activate fills in data,
// so nothing here may read the store or the settings.
void MitsumoriDelForm::build()
{
    setWindowTitle(QStringLiteral("発行済み見積書の削除"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(
        QStringLiteral("【削除条件】　　各入力ボックスにマウスを移動すると説明が表示されます。"), this);
    frame->setObjectName(QStringLiteral("SSFrame1_0"));
    auto* g = new QGridLayout(frame);
    // The index decides the meaning everywhere in the class: 0 and 1 are the number range, 2 is
    // the customer, 3 to 6 are the four parts of the plate. conditions(), the Enter order and
    // eventFilter() all rely on it.
    for (int i = 0; i < 7; ++i) {
        imText1[size_t(i)] = new ImText(frame);
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        // Pointer and focus events of the box reach eventFilter() only through this; a box left
        // out would show no help.
        imText1[size_t(i)]->installEventFilter(this);
        connect(imText1[size_t(i)], &ImText::Change, this, [this, i] { imText1_Change(i); });
    }
    for (int i = 0; i < 2; ++i) {
        imDate1[size_t(i)] = new ImDate(frame);
        imDate1[size_t(i)]->setObjectName(QStringLiteral("imDate1_%1").arg(i));
        imDate1[size_t(i)]->installEventFilter(this);
    }
    g->addWidget(new QLabel(QStringLiteral("見積No"), frame), 0, 0);
    g->addWidget(imText1[0], 0, 1);
    g->addWidget(new QLabel(QStringLiteral("から"), frame), 0, 2);
    g->addWidget(imText1[1], 0, 3);
    g->addWidget(new QLabel(QStringLiteral("まで"), frame), 0, 4);
    g->addWidget(new QLabel(QStringLiteral("発行年月日"), frame), 1, 0);
    g->addWidget(imDate1[0], 1, 1);
    g->addWidget(new QLabel(QStringLiteral("から"), frame), 1, 2);
    g->addWidget(imDate1[1], 1, 3);
    g->addWidget(new QLabel(QStringLiteral("まで"), frame), 1, 4);
    g->addWidget(new QLabel(QStringLiteral("お客様名"), frame), 2, 0);
    g->addWidget(imText1[2], 2, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("車両登録番号"), frame), 3, 0);
    auto* plate = new QHBoxLayout;
    for (int i = 3; i <= 6; ++i)
        plate->addWidget(imText1[size_t(i)], i == 3 ? 2 : 1);
    g->addLayout(plate, 3, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("担当"), frame), 4, 0);
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    g->addWidget(Combo1, 4, 1, 1, 2);
    auto* options = new QGroupBox(frame);
    auto* oh = new QHBoxLayout(options);
    SSOption1[0] = new QRadioButton(QStringLiteral("いずれかの条件を満たす見積書"), options);
    SSOption1[1] = new QRadioButton(QStringLiteral("全ての条件を満たす見積書"), options);
    for (int i = 0; i < 2; ++i) {
        SSOption1[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        oh->addWidget(SSOption1[size_t(i)]);
        // clicked comes from the clerk only, not from setChecked(), so code that checks an option
        // itself must also set del.MatchOption, as Form_Activate() does.
        connect(SSOption1[size_t(i)], &QRadioButton::clicked, this, [this, i] { del.MatchOption = i; });
        // The search button is created further down. The lambda reads SSCommand1[0] when Enter is
        // pressed, so the order of creation does no harm.
        keys_->watch(SSOption1[size_t(i)], [this] { SSCommand1[0]->setFocus(); });
    }
    g->addWidget(options, 5, 0, 1, 5);
    auto* buttons = new QVBoxLayout;
    SSCommand1[0] = commandButton(frame, QStringLiteral("SSCommand1_0"), QStringLiteral("検索"),
                                  QStringLiteral("設定された削除条件でデータの検索を行ないます。"));
    SSCommand1[1] = commandButton(frame, QStringLiteral("SSCommand1_1"), QStringLiteral("削除"),
                                  QStringLiteral("設定された削除条件でデータの削除を行ないます。"));
    SSCommand1[3] = commandButton(frame, QStringLiteral("SSCommand1_3"), QStringLiteral("消去"),
                                  QStringLiteral("左記削除条件をクリアします。"));
    auto* focus = new ButtonFocusColour(this);
    // Index 2 has no button and stays null in SSCommand1, so loops over the array must name the
    // indexes 0, 1 and 3.
    for (int i : {0, 1, 3}) {
        buttons->addWidget(SSCommand1[size_t(i)]);
        focus->watch(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    buttons->addStretch(1);
    g->addLayout(buttons, 0, 5, 6, 1);
    top->addWidget(frame);

    auto* list = new QGroupBox(
        QStringLiteral("【 一覧 】  上記条件に従って見積書一覧が表示されます。　全てブランクの場合"
                       "は全見積書が表示されます。"),
        this);
    auto* lv = new QVBoxLayout(list);
    TDBGrid1 = new QTableView(list);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The five columns stand in the order in which show() appends its items. A heading's column
    // number also becomes del.SortClause, so moving a column changes what a click on it sorts by.
    model_ = new QStandardItemModel(0, 5, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("見積No"), QStringLiteral("発行年月日"),
                                       QStringLiteral("車両登録番号"), QStringLiteral("お客様名"),
                                       QStringLiteral("担当者")});
    TDBGrid1->setModel(model_);
    TDBGrid1->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { TDBGrid1_HeadClick(c); });
    lv->addWidget(TDBGrid1);
    top->addWidget(list, 1);
    auto* foot = new QHBoxLayout;
    SSCommand3_0 = commandButton(this, QStringLiteral("SSCommand3_0"), QStringLiteral(" 終了"),
                                 QStringLiteral("発行済み見積書の削除を終了します。"));
    focus->watch(SSCommand3_0);
    connect(SSCommand3_0, &QPushButton::clicked, this, [this] { SSCommand3_Click(0); });
    foot->addStretch(1);
    foot->addWidget(SSCommand3_0);
    top->addLayout(foot);
    // A child of the screen itself and in no layout, so eventFilter() can place it freely over
    // both group boxes.
    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setWordWrap(true);
    Picture3->setFrameShape(QFrame::Box);
    Picture3->setAutoFillBackground(true);
    Picture3->setFixedWidth(300);
    Picture3->hide();

    // Enter moves on through the boxes.
    for (int i : {0, 2, 3, 4, 5})
        keys_->watch(imText1[size_t(i)], [this, i] { imText1[size_t(i + 1)]->setFocus(); });
    // Enter does not follow the index here: it goes from the number range to the two dates, then
    // to the customer, the plate parts, the person, the chosen option and at last the search
    // button.
    keys_->watch(imText1[1], [this] { imDate1[0]->setFocus(); });
    keys_->watch(imText1[6], [this] { Combo1->setFocus(); });
    keys_->watch(imDate1[0], [this] { imDate1[1]->setFocus(); });
    keys_->watch(imDate1[1], [this] { imText1[2]->setFocus(); });
    // del.MatchOption is the index of the checked option, so Enter lands on the button that is
    // already chosen and does not change it.
    keys_->watch(Combo1, [this] { SSOption1[size_t(del.MatchOption)]->setFocus(); });
}

void MitsumoriDelForm::Form_Load()
{
    Form_LockDropDowns(this);
    Button_SetPicture(SSCommand1[0], QStringLiteral("検索.gif"));
    Button_SetPicture(SSCommand1[1], QStringLiteral("削除.gif"));
    Button_SetPicture(SSCommand1[3], QStringLiteral("消去.gif"));
    Button_SetPicture(SSCommand3_0, QStringLiteral("終了.gif"));
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

// Only the placing is repeated on each activation. The rest runs once, guarded by
// del.FirstActivate, so that coming back to the screen keeps the typed conditions and the list.
void MitsumoriDelForm::Form_Activate()
{
    if (closed_)
        return;
    placeInArea(8);
    if (!del.FirstActivate)
        return;
    del.FirstActivate = false;
    runState().WorkAbort = false;
    SSOption1[0]->setChecked(true);
    del.MatchOption = 0;
    Picture3->hide();
    const settings::MitsumoriSettings& m = settings::mitsumoriIni();
    // At least two digits are used. With EstimateDigits 5 the pattern is "00000" when
    // EstimateFormat is 0 and "####0" otherwise; the last place is a 0 in both, so a number always
    // shows a digit. It must be set before the first search, because show() formats with it.
    const int digits = std::max(m.EstimateDigits, 2);
    numberFormat_ = QString(digits - 1, m.EstimateFormat == 0 ? u'0' : u'#') + u'0';
    // The same value a click on the 発行年月日 heading gives, column 1.
    del.SortClause = 1;
    if (!search()) {
        closeScreen();
        return;
    }
    Combo1->clear();
    QStringList persons;
    if (!EstDel_ReadPersons(persons)) {
        closeScreen();
        return;
    }
    Combo1->addItems(persons);
    // No person is chosen at the start. currentText() is then empty, and so is the person in
    // conditions().
    Combo1->setCurrentIndex(-1);
    imText1[0]->setFocus();
}

// Reads the widgets anew on every call and keeps nothing, so a search and a later deletion each
// work with what the boxes hold at that moment.
EstDelConditions MitsumoriDelForm::conditions() const
{
    EstDelConditions c;
    c.numberFrom = imText1[0]->Text();
    c.numberTo = imText1[1]->Text();
    c.dateFrom = imDate1[0]->date();
    c.dateTo = imDate1[1]->date();
    c.customer = imText1[2]->Text();
    // The plate parts start at box 3: part 0 comes from imText1[3], part 3 from imText1[6].
    for (int i = 0; i < 4; ++i)
        c.plate[size_t(i)] = imText1[size_t(i + 3)]->Text();
    c.person = Combo1->currentText();
    // Anything but a checked second option counts as "any condition".
    c.any = !SSOption1[1]->isChecked();
    return c;
}

// After a failure show() is not called, so the table keeps its earlier rows. Only Form_Activate()
// acts on the result, by closing the screen.
bool MitsumoriDelForm::search()
{
    if (!EstDelFlow_Search(del, conditions()))
        return false;
    show(del.rows);
    return true;
}

void MitsumoriDelForm::show(const QVector<EstDelRow>& rows)
{
    // Takes out the rows only. clear() on the model would drop the headings as well.
    model_->removeRows(0, model_->rowCount());
    for (const EstDelRow& r : rows) {
        // Estimate 42 shows as "00042" with the pattern "00000" and as "42" with "####0".
        model_->appendRow({new QStandardItem(vb::Format(double(r.number), numberFormat_)),
                           new QStandardItem(DateForm_Text(QVariant(r.issued))), new QStandardItem(r.plate),
                           new QStandardItem(r.customer), new QStandardItem(r.person)});
    }
}

void MitsumoriDelForm::SSCommand1_Click(int index)
{
    switch (index) {
    case 0:
        search();
        break;
    case 1:
        deleteListed();
        break;
    case 3:
        clear();
        break;
    default:
        break;
    }
}

// The flow gets the present conditions and a callback that redraws the table from del.rows, so it
// can bring the list up to date while it is still running. What it returns is handed to
// applyOutcome().
void MitsumoriDelForm::deleteListed()
{
    applyOutcome(EstDelFlow_Delete(del, conditions(), [this] { show(del.rows); }));
}

// Empties the conditions only: the any/all option and the listed rows stay until the next search.
void MitsumoriDelForm::clear()
{
    for (ImText* t : imText1)
        t->setText(QString());
    for (ImDate* d : imDate1)
        d->setValue(QVariant());
    Combo1->setCurrentIndex(-1);
    imText1[0]->setFocus();
}

void MitsumoriDelForm::SSCommand3_Click(int index)
{
    if (index == 0)
        closeScreen();
}

void MitsumoriDelForm::TDBGrid1_HeadClick(int column)
{
    // The column is stored before the search because EstDelFlow_Search() gets it through del. The
    // boxes are read again too, so conditions changed since the last search take effect here.
    del.SortClause = column;
    search();
}

void MitsumoriDelForm::imText1_Change(int index)
{
    if (index == 3) {
        // A used car without plates has no class and kana.
        const bool usedNew = imText1[3]->Text() == QStringLiteral("中古新規");
        // Boxes 4 and 5 are emptied, locked and greyed together. Any other text in box 3 unlocks
        // them and makes them white again, but what they held before is not brought back.
        for (int i : {4, 5}) {
            if (usedNew)
                imText1[size_t(i)]->setText(QString());
            imText1[size_t(i)]->setReadOnly(usedNew);
            QPalette p = imText1[size_t(i)]->palette();
            p.setColor(QPalette::Base, usedNew ? palette().color(QPalette::Button) : QColor(Qt::white));
            imText1[size_t(i)]->setPalette(p);
        }
    } else if (index == 6) {
        // The plate number carries no leading zeros: "0" alone becomes blank and "0123" becomes
        // "123". A text that starts with another character is left as typed.
        const QString t = imText1[6]->Text();
        if (vb::Trim(t) == QStringLiteral("0"))
            imText1[6]->setText(QString());
        else if (t.startsWith(u'0'))
            imText1[6]->setText(QString::number(vb::ValLong(t).value_or(0)));
    }
}

void MitsumoriDelForm::OfficeCode_Select()
{
    ImText* box = imText1[3];
    // The list opens at the lower left corner of the box. Screen pixels are turned into twips at
    // 15 to the pixel, with x moved 60 twips to the left: a box at x = 100 gives 1440.
    const QPoint at = box->mapToGlobal(QPoint(0, box->height()));
    // The first five characters of the box's tag are read as the present office code; a tag
    // without a number gives 0.
    const int code = vb::ValInt(box->Tag().left(5)).value_or(0);
    CodeField_Select(host().codeLists, at.x() * 15 - 60, at.y() * 15, QStringLiteral("支局名"),
                     QStringLiteral("支局名"), code, box);
    imText1[4]->setFocus();
}

bool MitsumoriDelForm::eventFilter(QObject* watched, QEvent* event)
{
    // The help panel under the box the pointer is over.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Stays empty for a widget without help, and the panel is then left alone. A text is set
        // only for one of the boxes, so w is not null where it is used below.
        QString help;
        if (watched == imText1[0] || watched == imText1[1])
            help = NumberHelp;
        else if (watched == imText1[2])
            help = CustomerHelp;
        else if (watched == imDate1[0] || watched == imDate1[1])
            help = DateHelp;
        else if (w && std::find(imText1.begin() + 3, imText1.end(), w) != imText1.end())
            help = PlateHelp;
        if (!help.isEmpty()) {
            if (event->type() == QEvent::Leave) {
                Picture3->hide();
            } else {
                Picture3->setText(help);
                Picture3->adjustSize();
                const QPoint p = w->mapTo(this, QPoint(0, w->height() + 2));
                // The panel starts 80 pixels to the left of the box but not beyond the screen's
                // edge: a box at 200 gives 120, one at 50 gives 0.
                Picture3->move(std::max(0, p.x() - 80), p.y());
                // The group boxes are siblings of the panel, so it has to be brought to the front
                // to be seen over them.
                Picture3->raise();
                Picture3->show();
            }
        }
    }
    if (watched == imText1[3]) {
        if (event->type() == QEvent::FocusOut)
            Focus_Passes(watched, event);
        const bool empty = imText1[3]->Text().isEmpty();
        // The focus the office list gives back when it closes opens no second list.
        const bool entered = event->type() == QEvent::FocusIn && !Focus_Passes(watched, event);
        if ((entered && empty) ||
            (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) ||
            (event->type() == QEvent::MouseButtonPress && !empty)) {
            // Opened from the event loop, after the present event is finished, since the list
            // takes the focus while this box may still be receiving it.
            QTimer::singleShot(0, this, [this] { OfficeCode_Select(); });
            // The key or mouse press that opens the list is swallowed. A FocusIn goes on to the
            // box, which needs it to take the focus properly.
            return event->type() != QEvent::FocusIn;
        }
    }
    // The class and kana boxes of a plateless car pass the focus on.
    if (event->type() == QEvent::FocusIn && (watched == imText1[4] || watched == imText1[5]) &&
        static_cast<ImText*>(watched)->isReadOnly()) {
        // Box 4 passes to 5, which is locked with it and passes to 6, so the focus ends in the
        // number box. The timer lets the present focus change finish first.
        const int next = watched == imText1[4] ? 5 : 6;
        QTimer::singleShot(0, this, [this, next] { imText1[size_t(next)]->setFocus(); });
    }
    return Screen::eventFilter(watched, event);
}

void MitsumoriDelForm::closeScreen()
{
    if (closed_)
        return;
    // Set before the closing is queued: a second call then returns at once and a late activation
    // does nothing. The closing itself waits for the event loop, so the handler that asked for it
    // can still return into a living screen.
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::estimates
