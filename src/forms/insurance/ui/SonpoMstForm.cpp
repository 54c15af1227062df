/*
 * Shows and edits three masters on three tabs: premiums, base locations with the fees, and
 * insurers. The state lives in snap_: the fields hand their values into it as they change, run()
 * gives it to a rule, and apply() writes it back to the controls of the three tabs. applying_
 * marks that write-back, so that signals raised by it do not start another rule. closing_ and
 * snap_.firstActivate keep rules from running before the screen is open and once it is on its way
 * out. The constructor builds and then wires the controls, Form_Load() reads the settings, and
 * open() fills the snapshot one turn of the event loop later.
 */
#include "forms/insurance/ui/SonpoMstForm.h"

#include "base/files.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/RowsModel.h"
#include "controls/button_focus.h"
#include "controls/value_follow.h"
#include "forms/insurance/insurance_masters.h"
#include "forms/insurance/ui/picture_buttons.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/vb/vb.h"
#include "print/screen_picture.h"
#include "settings/paths.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

namespace lm::forms
{

namespace
{

using print::kTwipsPerPixel;
// The background of a field that can be typed in; setFieldColour() gives a disabled one the
// application's button colour instead.
const QColor kWindowColour(255, 255, 255);

QLabel* sonpoPanel(const QString& text)
{
    // The label is made without a parent; the layout it is added to gives it one, and with it an
    // owner.
    auto* l = new QLabel(text);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A text field of at most `chars` characters.
ImText* sonpoTextField(const QString& name, int chars)
{
    auto* t = new ImText;
    t->setObjectName(name);
    // The cast picks QLineEdit's own setMaxLength() whatever ImText declares. The limit counts
    // characters, not bytes, so a full-width kana counts one like a Latin letter.
    static_cast<QLineEdit*>(t)->setMaxLength(chars);
    return t;
}

// A box for whole yen amounts from 0 to max, without decimals. Whether it may be empty is settled
// by the readers of its value, see numberOf().
ImNumber* sonpoAmountField(const QString& name, double max)
{
    auto* n = new ImNumber;
    n->setObjectName(name);
    n->setRange(0, max);
    n->setInputDecimals(0);
    n->setDisplayFormat(QStringLiteral("###,##0"));
    n->setCaption(QStringLiteral("円"));
    n->setMinimumWidth(96);
    return n;
}

QTableView* grid(const QString& name, RowsModel* model)
{
    auto* g = new QTableView;
    g->setObjectName(name);
    g->verticalHeader()->hide();
    // The model has to be in place before the callers set column widths or reach selectionModel():
    // setModel() gives the view a new selection model, and a connection made to an earlier one
    // would no longer hear the view. The view does not own the model; the models here belong to
    // the form.
    g->setModel(model);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// A grid's model over code rows (名称, コード).
RowsModel* codeModel(const QStringList& headers, const CodeRows* rows, QObject* parent)
{
    // The model keeps only the pointer and reads the rows afresh at each call, so the list must
    // outlive it and be refilled in place. After a refill the model needs reread(), as
    // applyPremium() and applyInsurer() do.
    return new RowsModel(
        headers, [rows] { return int(rows->size()); },
        [rows](int row, int column, int role) -> QVariant {
            // An empty answer leaves the view to its defaults for font, colour and alignment.
            if (role != Qt::DisplayRole)
                return {};
            return column == 0 ? (*rows)[row].first : (*rows)[row].second;
        },
        parent);
}

// Changes the colour only. The callers set the enabled state themselves from the same condition,
// and the two must be kept in step.
void setFieldColour(QWidget* w, bool enabled)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, enabled ? kWindowColour : QApplication::palette().color(QPalette::Button));
    w->setPalette(p);
}

// Gives -1 when no row is current, the same value that setCurrentRow() takes to clear the row.
int currentRow(const QTableView* g)
{
    return g->currentIndex().isValid() ? g->currentIndex().row() : -1;
}

void setCurrentRow(QTableView* g, int row)
{
    // Setting the index again would move the current cell back to column 0 although the row stays
    // the same, so an unchanged row is left alone.
    if (currentRow(g) == row)
        return;
    if (row < 0)
        g->setCurrentIndex(QModelIndex());
    else
        g->setCurrentIndex(g->model()->index(row, 0));
}

// Keeps an empty box apart from a zero: a null value gives nullopt, while a typed 0 gives 0.0.
std::optional<double> numberOf(const ImNumber* n)
{
    const QVariant v = n->Value();
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// A list that opens over its tab: the caption panel, the grid and the buttons 設定 (index `take`) and 中断
// (the next index) of the tab's button array.
struct PickList {
    QGroupBox* frame;
    QLabel* panel;
    QTableView* grid;
    QPushButton* take;
    QPushButton* cancel;
};

// Builds a list frame as a direct child of `parent`, outside any layout, so it can float over the
// tabs and be placed by hand. The button names follow from `take`: the prefix SSCommand1_ with 7
// gives SSCommand1_7 for 設定 and SSCommand1_8 for 中断, which match the indices the click handlers
// get.
PickList pickList(QWidget* parent, const QString& frameIndex, const QString& caption, const QString& gridName,
                  RowsModel* model, const QString& buttonPrefix, int take)
{
    PickList l;
    l.frame = new QGroupBox(parent);
    l.frame->setObjectName(QStringLiteral("SSFrame") + frameIndex);
    // A child widget paints no background of its own by default; without this the controls of the
    // tab below would show through the frame.
    l.frame->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(l.frame);
    l.panel = sonpoPanel(caption);
    v->addWidget(l.panel);
    l.grid = grid(gridName, model);
    v->addWidget(l.grid);
    auto* buttons = new QHBoxLayout;
    l.take =
        PictureButton(buttonPrefix + QString::number(take), QStringLiteral("設定"), QString(), QString());
    l.cancel =
        PictureButton(buttonPrefix + QString::number(take + 1), QStringLiteral("中断"), QString(), QString());
    buttons->addWidget(l.take);
    buttons->addWidget(l.cancel);
    v->addLayout(buttons);
    return l;
}

} // namespace

SonpoMstForm::SonpoMstForm() : Screen(ScreenId::SonpoMstForm)
{
    setWindowTitle(QStringLiteral("損保関係"));
    // build() must come first, because wire() connects to the controls through the member pointers
    // that build() fills.
    build();
    wire();
}

SonpoMstForm::~SonpoMstForm()
{
    // The child widgets are deleted by the QWidget base, after the members of this class are gone.
    // A signal sent while they go down, such as a tab or combo change, would reach a
    // half-destroyed form, so the widgets' connections to it are cut here first.
    closing_ = true;
    for (QWidget* w : findChildren<QWidget*>())
        disconnect(w, nullptr, this, nullptr);
}

// Puts the premium list on the left and the fields of one row on the right. It makes the
// SSCommand1 buttons 0, 1, 2, 4, 5 and 6; 7 and 8 come from buildPopups(), and no button 3 is
// made, which is why wire() tests for null.
QWidget* SonpoMstForm::buildPremiumTab()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    SSFrame1[1] = new QGroupBox(QStringLiteral("【 一覧 】"));
    SSFrame1[1]->setObjectName(QStringLiteral("SSFrame1_1"));
    auto* list = new QVBoxLayout(SSFrame1[1]);
    auto* choice = new QHBoxLayout;
    Label1[10] = new QLabel(QStringLiteral("種類"));
    Combo1 = new CSComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(PremiumTable_Items());
    Combo1->setTag(kPremiumTable + u':' + kRevisedPremiumTable + u':');
    Combo2 = new CSComboBox;
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems(IslandKind_Items());
    choice->addWidget(Label1[10]);
    choice->addWidget(Combo1);
    choice->addWidget(Combo2);
    choice->addStretch(1);
    SSPanel1[0] = sonpoPanel(QString());
    SSPanel1[0]->setObjectName(QStringLiteral("SSPanel1_0"));
    choice->addWidget(SSPanel1[0]);
    list->addLayout(choice);
    Label1[11] = new QLabel;
    Label1[11]->setObjectName(QStringLiteral("Label1_11"));
    list->addWidget(Label1[11]);
    premiumModel_ = new RowsModel(
        {QStringLiteral("車種"), QStringLiteral("１ヶ月"), QStringLiteral("１２ヶ月"),
         QStringLiteral("１３ヶ月"), QStringLiteral("２４ヶ月"), QStringLiteral("２５ヶ月"),
         QStringLiteral("３６ヶ月"), QStringLiteral("３７ヶ月"), QStringLiteral("車種コード")},
        [this] { return int(snap_.p.rows.size()); },
        [this](int r, int c, int role) -> QVariant {
            // The row is read from the snapshot at each call, so the grid holds no copy. It shows
            // new rows only after reread().
            const PremiumRow& row = snap_.p.rows[r];
            // This has to stand before the test for the display role, which returns nothing for
            // other roles; otherwise the amounts would not be aligned to the right.
            if (role == Qt::TextAlignmentRole && c >= 1 && c <= 7)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
            if (role != Qt::DisplayRole)
                return {};
            if (c == 0)
                return row.name;
            if (c == 8)
                return row.code;
            // Columns 1 to 7 are the seven periods, stored from index 0: column 3, １３ヶ月, reads
            // amounts[2].
            return vb::Format(row.amounts[size_t(c - 1)], QStringLiteral("###,##0"));
        },
        this);
    TDBGrid1[0] = grid(QStringLiteral("TDBGrid1_0"), premiumModel_);
    TDBGrid1[0]->setColumnWidth(0, 140);
    for (int c = 1; c <= 7; ++c)
        TDBGrid1[0]->setColumnWidth(c, 54);
    TDBGrid1[0]->setMinimumWidth(580);
    list->addWidget(TDBGrid1[0]);
    row->addWidget(SSFrame1[1], 3);

    SSFrame1[0] = new QGroupBox;
    SSFrame1[0]->setObjectName(QStringLiteral("SSFrame1_0"));
    auto* g = new QGridLayout(SSFrame1[0]);
    imText1[0] = sonpoTextField(QStringLiteral("imText1_0"), 30);
    imText1[1] = sonpoTextField(QStringLiteral("imText1_1"), 3);
    imText1[1]->setMinimumWidth(96);
    g->addWidget(new QLabel(QStringLiteral("車種")), 0, 0);
    g->addWidget(imText1[0], 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("金額")), 1, 0);
    const char16_t* periods[7] = {u"１ヶ月",   u"１２ヶ月", u"１３ヶ月", u"２４ヶ月",
                                  u"２５ヶ月", u"３６ヶ月", u"３７ヶ月"};
    for (int i = 0; i < 7; ++i) {
        // The one-month premium takes up to five digits, the six longer periods up to six. The
        // index here is the one followValues() uses to store the amount, so the captions above
        // must keep the order of p.edit.amounts.
        ImNumber1[size_t(i)] =
            sonpoAmountField(QStringLiteral("ImNumber1_%1").arg(i), i == 0 ? 99999 : 999999);
        g->addWidget(new QLabel(QString::fromUtf16(periods[i])), 1 + i, 1);
        g->addWidget(ImNumber1[size_t(i)], 1 + i, 2);
    }
    Label1[9] = new QLabel(QStringLiteral("車種コード（e-JIBAI）"));
    imText1[1]->setToolTip(
        QStringLiteral("ここを右クリックすると【e-JIBAI 対応損保車種コード】リストが表示されます。"));
    g->addWidget(Label1[9], 8, 0, 1, 2);
    g->addWidget(imText1[1], 8, 2);
    g->addWidget(new QLabel(QStringLiteral("適用期間")), 9, 0);
    imDate1 = new ImDate;
    imDate1->setObjectName(QStringLiteral("imDate1"));
    imDate1->setMinimumWidth(130);
    g->addWidget(imDate1, 9, 1);
    // Starts empty; applyPremium() fills it from the snapshot's dateSuffix.
    Label1[13] = new QLabel;
    g->addWidget(Label1[13], 9, 2);
    SSCommand1[5] = PictureButton(QStringLiteral("SSCommand1_5"), QStringLiteral("期間設定"),
                                  QStringLiteral("適用期間を設定します｡"), QString());
    SSCommand1[6] = PictureButton(QStringLiteral("SSCommand1_6"), QStringLiteral("期間解除"),
                                  QStringLiteral("適用期間を解除します｡"), QString());
    auto* period = new QHBoxLayout;
    period->addWidget(SSCommand1[5]);
    period->addWidget(SSCommand1[6]);
    g->addLayout(period, 10, 1, 1, 2);
    SSCommand1[0] =
        PictureButton(QStringLiteral("SSCommand1_0"), QStringLiteral("表示消去"),
                      QStringLiteral("【マスター内容】の表示をクリアします。"), QStringLiteral("消去.gif"));
    SSCommand1[1] =
        PictureButton(QStringLiteral("SSCommand1_1"), QStringLiteral("登録"),
                      QStringLiteral("【マスター内容】を登録します。"), QStringLiteral("登録.gif"));
    SSCommand1[2] = PictureButton(QStringLiteral("SSCommand1_2"), QStringLiteral("削除"),
                                  QStringLiteral("【マスター内容】に表示されているデータを削除します。"),
                                  QStringLiteral("削除.gif"));
    SSCommand1[4] = PictureButton(QStringLiteral("SSCommand1_4"), QStringLiteral("終了"),
                                  QStringLiteral("損保関係処理を終了します。"), QStringLiteral("終了.gif"));
    auto* cmds = new QGridLayout;
    cmds->addWidget(SSCommand1[0], 0, 0);
    cmds->addWidget(SSCommand1[1], 0, 1);
    cmds->addWidget(SSCommand1[2], 1, 0);
    cmds->addWidget(SSCommand1[4], 1, 1);
    g->addLayout(cmds, 11, 0, 1, 3);
    g->setRowStretch(12, 1);
    row->addWidget(SSFrame1[0], 1);
    return page;
}

// Lays out 30 numbered rows in three blocks of ten. One array holds the fields of all the columns:
// names at 0 to 29, e-JIBAI codes at 30 to 59, JA codes at 60 to 89. The rest of the class reaches
// a row's codes by adding 30 or 60 to the row number.
QWidget* SonpoMstForm::buildBaseTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    SSFrame2[0] = new QGroupBox(QStringLiteral("【 登録内容 】"));
    SSFrame2[0]->setObjectName(QStringLiteral("SSFrame2_0"));
    auto* g = new QGridLayout(SSFrame2[0]);
    g->setVerticalSpacing(1);
    for (int block = 0; block < 3; ++block) {
        g->addWidget(new QLabel(QStringLiteral("使用の本拠地")), 0, block * 4 + 1);
        g->addWidget(new QLabel(QStringLiteral("JA")), 0, block * 4 + 3);
        for (int r = 0; r < 10; ++r) {
            // Block 1 with r = 2 gives n = 12: the row is captioned 13 and its fields are
            // imText2[12], [42] and [72], in grid columns 5, 6 and 7 beside the number in column
            // 4.
            const int n = block * 10 + r;
            g->addWidget(new QLabel(QString::number(n + 1)), r + 1, block * 4);
            // A base location prints on the insurance application: the box takes what its item holds, so
            // that a name taken from the list stays whole (the e-JIBAI code is found by it).
            imText2[size_t(n)] = sonpoTextField(QStringLiteral("imText2_%1").arg(n), 32767);
            BoxEntry_Take(imText2[size_t(n)], print::Box::BaseLocation);
            imText2[size_t(n)]->setToolTip(
                QStringLiteral("ここを右クリックすると【使用の本拠地】リストが表示されます。"));
            // The JA code of the first row takes two characters, that of the other 29 rows three.
            imText2[size_t(n + 30)] = sonpoTextField(QStringLiteral("imText2_%1").arg(n + 30), 3);
            imText2[size_t(n + 60)] =
                sonpoTextField(QStringLiteral("imText2_%1").arg(n + 60), n == 0 ? 2 : 3);
            imText2[size_t(n)]->setFixedWidth(150);
            imText2[size_t(n + 30)]->setFixedWidth(44);
            imText2[size_t(n + 60)]->setFixedWidth(36);
            g->addWidget(imText2[size_t(n)], r + 1, block * 4 + 1);
            g->addWidget(imText2[size_t(n + 30)], r + 1, block * 4 + 2);
            g->addWidget(imText2[size_t(n + 60)], r + 1, block * 4 + 3);
        }
    }
    auto* fees = new QHBoxLayout;
    const char16_t* feeNames[2] = {u"代理店手数料", u"振込手数料"};
    for (int i = 0; i < 2; ++i) {
        imNumber2[size_t(i)] = sonpoAmountField(QStringLiteral("imNumber2_%1").arg(i), 99999);
        fees->addWidget(new QLabel(QString::fromUtf16(feeNames[i])));
        fees->addWidget(imNumber2[size_t(i)]);
    }
    fees->addStretch(1);
    SSCommand2[0] =
        PictureButton(QStringLiteral("SSCommand2_0"), QStringLiteral("表示消去"),
                      QStringLiteral("設定内容の表示をクリアします。"), QStringLiteral("消去.gif"));
    SSCommand2[1] = PictureButton(QStringLiteral("SSCommand2_1"), QStringLiteral("登録"),
                                  QStringLiteral("設定内容を登録します。"), QStringLiteral("登録.gif"));
    SSCommand2[4] = PictureButton(QStringLiteral("SSCommand2_4"), QStringLiteral("終了"),
                                  QStringLiteral("損保関係処理を終了します。"), QStringLiteral("終了.gif"));
    // Only these three buttons stand on the tab. 5 and 6 belong to the pick list, and 2 and 3 are
    // not made, so loops over SSCommand2 must leave them out or test for null.
    for (int i : {0, 1, 4})
        fees->addWidget(SSCommand2[size_t(i)]);
    // Row 11 lies under the header row and the ten location rows, and spans the twelve columns
    // that three blocks of four take up.
    g->addLayout(fees, 11, 0, 1, 12);
    g->setColumnStretch(12, 1); // the rows keep their width; the spare room goes to the right
    v->addWidget(SSFrame2[0]);
    v->addStretch(1);
    return page;
}

// Puts the fields of one insurer on the left and the list of insurers on the right. The order of
// ImText3 is fixed: 0 short name, 1 formal name, 2 to 5 the four agency codes, 6 the e-JIBAI code.
// followValues() and applyInsurer() match the fields to the snapshot by these positions alone.
QWidget* SonpoMstForm::buildInsurerTab()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    SSFrame3[0] = new QGroupBox(QStringLiteral("【 登録内容 】"));
    SSFrame3[0]->setObjectName(QStringLiteral("SSFrame3_0"));
    auto* g = new QGridLayout(SSFrame3[0]);
    const int limits[7] = {30, 40, 20, 20, 20, 20, 2};
    const int widths[7] = {220, 220, 160, 160, 160, 160, 40};
    for (int i = 0; i < 7; ++i) {
        ImText3[size_t(i)] = sonpoTextField(QStringLiteral("ImText3_%1").arg(i), limits[i]);
        ImText3[size_t(i)]->setMinimumWidth(widths[i]);
    }
    // The insurer's name prints on the certificate's insurance rows, its formal name on the premium tally:
    // each box takes what its items hold.
    BoxEntry_Take(ImText3[0], print::Box::InsurerName);
    BoxEntry_Take(ImText3[1], print::Box::InsurerFormalName);
    ImText3[6]->setToolTip(
        QStringLiteral("ここを右クリックすると【e-JIBAI対応損保会社名】リストが表示されます。"));
    const char16_t* labels[8] = {
        u"損保会社名    （略称）",     u"正式名称", u"代理店コード", u"①", u"②", u"③", u"④",
        u"損保会社コード    (e-JIBAI)"};
    // There are eight captions for seven fields, because caption 2 is the heading over the four
    // agency codes. From there on a caption's index is one ahead of its field's: ①, caption 3,
    // stands beside ImText3[2].
    for (int i = 0; i < 8; ++i)
        Label3[size_t(i)] = new QLabel(QString::fromUtf16(labels[i]));
    g->addWidget(Label3[0], 0, 0);
    g->addWidget(ImText3[0], 0, 1, 1, 2);
    g->addWidget(Label3[1], 1, 0);
    g->addWidget(ImText3[1], 1, 1, 1, 2);
    g->addWidget(Label3[2], 2, 0);
    for (int i = 0; i < 4; ++i) {
        g->addWidget(Label3[size_t(3 + i)], 2 + i, 1);
        g->addWidget(ImText3[size_t(2 + i)], 2 + i, 2);
    }
    g->addWidget(Label3[7], 6, 0);
    g->addWidget(ImText3[6], 6, 1, 1, 2);
    const struct {
        int index;
        const char16_t* caption;
        const char16_t* tip;
        const char16_t* picture;
    } buttons[] = {
        {0, u"表示消去", u"設定内容の表示をクリアします。", u"消去.gif"},
        {1, u"登録", u"設定内容を登録します。", u"登録.gif"},
        {2, u"削除", u"設定内容で指定されたデータを削除します。", u"削除.gif"},
        {3, u"検索", u"入力された損保会社を検索します。", u"検索.gif"},
        {4, u"終了", u"損保関係処理を終了します。", u"終了.gif"},
    };
    auto* cmds = new QGridLayout;
    for (const auto& b : buttons) {
        SSCommand3[size_t(b.index)] =
            PictureButton(QStringLiteral("SSCommand3_%1").arg(b.index), QString::fromUtf16(b.caption),
                          QString::fromUtf16(b.tip), QString::fromUtf16(b.picture));
        // The buttons fill a grid three wide by their index: 検索, index 3, goes to row 1, column 0,
        // and 終了, index 4, to row 1, column 1.
        cmds->addWidget(SSCommand3[size_t(b.index)], b.index / 3, b.index % 3);
    }
    g->addLayout(cmds, 7, 0, 1, 3);
    g->setRowStretch(8, 1);
    row->addWidget(SSFrame3[0], 1);

    SSFrame3[1] = new QGroupBox(QStringLiteral("【 一覧 】"));
    SSFrame3[1]->setObjectName(QStringLiteral("SSFrame3_1"));
    auto* list = new QVBoxLayout(SSFrame3[1]);
    // This caption shows while the snapshot has no count text; applyInsurer() puts the count in
    // its place.
    SSPanel3[0] = sonpoPanel(QStringLiteral("登録件数"));
    SSPanel3[0]->setObjectName(QStringLiteral("SSPanel3_0"));
    list->addWidget(SSPanel3[0]);
    insurerModel_ = new RowsModel(
        {QStringLiteral("損保会社名(略称)"), QStringLiteral("正式名称"), QStringLiteral("代理店ｺｰﾄﾞ①"),
         QStringLiteral("代理店ｺｰﾄﾞ②"), QStringLiteral("代理店ｺｰﾄﾞ③"), QStringLiteral("代理店ｺｰﾄﾞ④"),
         QStringLiteral("損保会社ｺｰﾄﾞ")},
        [this] { return int(snap_.i.rows.size()); },
        [this](int r, int c, int role) -> QVariant {
            if (role != Qt::DisplayRole)
                return {};
            // The grid's columns stand in the same order as the insurer's fields, so the column
            // number serves as the field index; a column moved in one must be moved in the other.
            return snap_.i.rows[r].fields[size_t(c)];
        },
        this);
    TDBGrid3[0] = grid(QStringLiteral("TDBGrid3_0"), insurerModel_);
    TDBGrid3[0]->setMinimumWidth(420);
    list->addWidget(TDBGrid3[0]);
    row->addWidget(SSFrame3[1], 2);
    return page;
}

// Makes the three lists that open over the tabs. They are children of the form and not of a tab
// page, so changing the tab does not hide them by itself; the apply methods test snap_.tab for
// that.
void SonpoMstForm::buildPopups()
{
    // The code list of the premium tab.
    codeModel_ = codeModel({QStringLiteral("車種"), QStringLiteral("車種コード")}, &snap_.p.codes, this);
    PickList code = pickList(this, QStringLiteral("1_3"), QStringLiteral("【 e-JIBAI 対応損保車種コード 】"),
                             QStringLiteral("TDBGrid1_1"), codeModel_, QStringLiteral("SSCommand1_"), 7);
    // Assigns the five members in one go, matched by position alone. The caption panel of this
    // premium list is kept in SSPanel3[2], next to the panels of the insurer tab.
    std::tie(SSFrame1[3], SSPanel3[2], TDBGrid1[1], SSCommand1[7], SSCommand1[8]) =
        std::tie(code.frame, code.panel, code.grid, code.take, code.cancel);
    TDBGrid1[1]->setColumnWidth(0, 220);
    SSFrame1[3]->resize(340, 360);

    // The base-location pick list.
    pickModel_ = new RowsModel(
        {QStringLiteral("使用の本拠地"), QStringLiteral("コード"), QStringLiteral("JA")},
        [this] { return int(snap_.b.table.size()); },
        [this](int r, int col, int role) -> QVariant {
            if (role != Qt::DisplayRole)
                return {};
            // The three columns are fixed here; open() hides the code or JA column when
            // pickColumns leaves it out.
            const BaseLocationEntry& e = snap_.b.table[r];
            return col == 0 ? e.name : col == 1 ? e.code : e.jaCode;
        },
        this);
    PickList base = pickList(this, QStringLiteral("2_1"), QString(), QStringLiteral("TDBGrid2"), pickModel_,
                             QStringLiteral("SSCommand2_"), 5);
    std::tie(SSFrame2[1], SSPanel2, TDBGrid2, SSCommand2[5], SSCommand2[6]) =
        std::tie(base.frame, base.panel, base.grid, base.take, base.cancel);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    // Several base locations can be taken at once, unlike in the other two lists;
    // SSCommand2_Click() passes all the selected rows to the rule.
    TDBGrid2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TDBGrid2->setColumnWidth(0, 110);
    TDBGrid2->setColumnWidth(1, 48);

    // The e-JIBAI insurer list.
    ejModel_ = codeModel({QStringLiteral("損保会社名（正式名称）"), QStringLiteral("損保会社ｺｰﾄﾞ")},
                         &snap_.i.ejRows, this);
    PickList insurers = pickList(this, QStringLiteral("3_2"), QStringLiteral("【 e-JIBAI 対応損保会社名 】"),
                                 QStringLiteral("TDBGrid3_1"), ejModel_, QStringLiteral("SSCommand3_"), 5);
    std::tie(SSFrame3[2], SSPanel3[1], TDBGrid3[1], SSCommand3[5], SSCommand3[6]) =
        std::tie(insurers.frame, insurers.panel, insurers.grid, insurers.take, insurers.cancel);
    TDBGrid3[1]->setColumnWidth(0, 240);
    SSFrame3[2]->resize(360, 360);
    // Children that are not hidden would appear together with the form. From here on only the
    // apply methods show the lists. SSFrame2[1] has no size set here because its width depends on
    // the columns, see placePopups().
    for (QGroupBox* f : {SSFrame1[3], SSFrame2[1], SSFrame3[2]})
        f->hide();
}

void SonpoMstForm::build()
{
    auto* v = new QVBoxLayout(this);
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of the pages is their number: snap_.tab is compared with 0, 1 and 2 in the apply
    // methods, so a page moved here has to be renumbered there.
    SSTab1->addTab(buildPremiumTab(), QStringLiteral("自賠責保険料"));
    SSTab1->addTab(buildBaseTab(), QStringLiteral("使用本拠地と手数料"));
    SSTab1->addTab(buildInsurerTab(), QStringLiteral("損害保険会社名と代理店コード"));
    v->addWidget(SSTab1);
    // Made after the tabs, so the lists start above the tab widget; placePopups() raises them
    // again each time.
    buildPopups();
}

void SonpoMstForm::wire()
{
    auto* focusColour = new ButtonFocusColour(this);
    // Button numbers go unchanged to the click handlers and on to the rules. Indices without a
    // button are null and are passed over.
    for (int i = 0; i < 9; ++i)
        if (QPushButton* b = SSCommand1[size_t(i)]) {
            connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
            focusColour->watch(b);
        }
    for (int i = 0; i < 7; ++i) {
        if (QPushButton* b = SSCommand2[size_t(i)]) {
            connect(b, &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
            focusColour->watch(b);
        }
        if (QPushButton* b = SSCommand3[size_t(i)]) {
            connect(b, &QPushButton::clicked, this, [this, i] { SSCommand3_Click(i); });
            focusColour->watch(b);
        }
    }
    // activated comes only from the user's own choice, not from setCurrentIndex(), so
    // applyPremium() can set both combos without starting a rule.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { run([index](SonpoSnap& s) { return PremiumTable_Choose(s, index); }); });
    connect(Combo2, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { run([index](SonpoSnap& s) { return IslandKind_Choose(s, index); }); });
    // Moving to a row loads it through the rule, by mouse or by key. The current row also changes
    // when apply() rereads the list or sets the row, and that must not count as a choice. When the
    // list loses its current row, the rule gets -1.
    connect(TDBGrid1[0]->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                if (!applying_)
                    run([row = now.row()](SonpoSnap& s) { PremiumRow_Choose(s, row); });
            });
    connect(TDBGrid3[0]->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                if (!applying_)
                    run([row = now.row()](SonpoSnap& s) { InsurerRow_Choose(s, row); });
            });
    // A double click in a list does the same as its 設定 button, through the same handler.
    connect(TDBGrid1[1], &QTableView::doubleClicked, this, [this] { SSCommand1_Click(7); });
    connect(TDBGrid2, &QTableView::doubleClicked, this, [this] { SSCommand2_Click(5); });
    connect(TDBGrid3[1], &QTableView::doubleClicked, this, [this] { SSCommand3_Click(5); });
    // The date is not followed into the snapshot as the other fields are; SSCommand1_Click() reads
    // it from the box. So the two period buttons are switched here directly, as soon as the box
    // holds a date or loses it.
    connect(imDate1, &ImDate::Change, this, [this] {
        const bool valid = !imDate1->Value().isNull();
        SSCommand1[5]->setEnabled(valid);
        SSCommand1[6]->setEnabled(valid);
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        // apply() also changes the page, to the one in the snapshot; only a change by the user may
        // run the rule.
        if (!applying_)
            run([tab](SonpoSnap& s) { Sonpo_Tab(s, tab); });
    });
    for (ImText* t : imText1)
        t->installEventFilter(this);
    for (ImText* t : imText2)
        t->installEventFilter(this);
    // Switches the JA code field while the name is being typed, without running a rule.
    // applyBase() makes the same test from the snapshot, so the two must stay alike.
    for (int n = 0; n < kBaseRows; ++n)
        connect(imText2[size_t(n)], &ImText::Change, this, [this, n] {
            const bool on = BaseJaCode_Enabled(imText2[size_t(n)]->Text(), set_.jaMode());
            imText2[size_t(n + 60)]->setEnabled(on);
            setFieldColour(imText2[size_t(n + 60)], on);
        });
    for (ImText* t : ImText3)
        t->installEventFilter(this);
    // Watched for the Enter key, which takes the current entry.
    for (QTableView* g : {TDBGrid1[1], TDBGrid2, TDBGrid3[1]})
        g->installEventFilter(this);
    followValues();
}

// Each field hands the value it takes into the snapshot as it changes (typed, or as it settles on what it
// is shown); a code list's row is handed in as the clerk moves in it.
void SonpoMstForm::followValues()
{
    // These references name the parts of snap_ itself, so what is connected below stays valid
    // after this method returns. The snapshot must keep its place and its row arrays must be
    // refilled, not replaced by another object.
    PremiumTab& p = snap_.p;
    BaseTab& b = snap_.b;
    InsurerTab& ins = snap_.i;
    Value_Follow(this, imText1[0], p.edit.name);
    Value_Follow(this, imText1[1], p.edit.code);
    for (size_t i = 0; i < size_t(kPremiumPeriods); ++i)
        Value_Follow(this, ImNumber1[i], p.edit.amounts[i], Value_Number);
    for (int n = 0; n < kBaseRows; ++n) {
        BaseRow& r = b.rows[size_t(n)];
        // Pairs the three fields of a row with their places in the snapshot: for n = 4 the fields
        // 4, 34 and 64 feed name, ejCode and jaCode of rows[4].
        const std::array<std::pair<ImText*, QString*>, 3> columns{{{imText2[size_t(n)], &r.name},
                                                                   {imText2[size_t(n + 30)], &r.ejCode},
                                                                   {imText2[size_t(n + 60)], &r.jaCode}}};
        for (const auto& [field, value] : columns)
            Value_Follow(this, field, *value);
    }
    // The fees are optional values: an emptied box stores nullopt and not 0, and applyBase() shows
    // it empty again.
    const auto number = [](const ImNumber& box) { return numberOf(&box); };
    Value_Follow(this, imNumber2[0], b.fee, number);
    Value_Follow(this, imNumber2[1], b.transferFee, number);
    for (size_t f = 0; f < size_t(kInsurerFields); ++f)
        Value_Follow(this, ImText3[f], ins.fields[f]);
    // The lists' rows while the screen is not showing the snapshot (a list read again moves its row).
    connect(TDBGrid1[1]->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, &p] {
        // Without this test, rereading the list in apply() would overwrite codeRow with a passing
        // position before the wanted row is set.
        if (!applying_)
            p.codeRow = currentRow(TDBGrid1[1]);
    });
    connect(TDBGrid3[1]->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, &ins] {
        if (!applying_)
            ins.ejCurrent = currentRow(TDBGrid3[1]);
    });
}

void SonpoMstForm::Form_Load()
{
    Form_LockDropDowns(this);
    PictureButtons_Load(this, settings::paths().BmpDir);
    // The settings must be read before open(), which uses them for the visible columns, for the
    // enabled fields and for the rule that opens the snapshot.
    set_ = SonpoSettings_Load(int(open_.mode));
    SSTab1->setTabText(1, BaseTab_Caption(set_));
    // Puts the opening off until the event loop runs again, after the loading has returned. With
    // the form as context the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] { open(); });
}

void SonpoMstForm::open()
{
    // The screen may have been closed between Form_Load() and this delayed call.
    if (closing_)
        return;
    // Override cursors are stacked, and one restore removes a single level; the loop takes off as
    // many as were set.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Without the e-JIBAI link its code fields stay hidden (tabs 0 and 2) or disabled (tab 1).
    Label1[9]->setVisible(set_.eJibaiLink);
    imText1[1]->setVisible(set_.eJibaiLink);
    TDBGrid1[0]->setColumnHidden(8, !set_.eJibaiLink);
    Label3[7]->setVisible(set_.eJibaiLink);
    ImText3[6]->setVisible(set_.eJibaiLink);
    TDBGrid3[0]->setColumnHidden(6, !set_.eJibaiLink);
    for (int n = 0; n < kBaseRows; ++n) {
        imText2[size_t(n + 30)]->setEnabled(set_.eJibaiLink);
        setFieldColour(imText2[size_t(n + 30)], set_.eJibaiLink);
    }
    SSCommand1[5]->setEnabled(false);
    SSCommand1[6]->setEnabled(false);
    // The outcome is kept until apply() has shown the snapshot, since acting on it may close the
    // screen.
    const ScreenOutcome<> end = Sonpo_Open(snap_, set_);
    // The pick list's columns are read only after Sonpo_Open() has had the snapshot. Column 0, the
    // name, is not tested and stays visible.
    TDBGrid2->setColumnHidden(1, !snap_.b.pickColumns[1]);
    TDBGrid2->setColumnHidden(2, !snap_.b.pickColumns[2]);
    apply();
    applyOutcome(end);
    // The window is fitted after the columns and fields that depend on the settings are shown or
    // hidden, and placed once its size is known.
    fitWindow();
    placeInArea(4);
}

void SonpoMstForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Set before hide(), because hiding moves the focus and so sends events; with the flag set,
    // eventFilter() and run() no longer act on them. The cancel argument is left as it came, so
    // the unload is not refused here.
    closing_ = true;
    hide();
    Sonpo_Close(snap_);
}

// The way from a control to a rule and back: the rule changes the snapshot, then apply() shows all
// of it. Calls are dropped before the opening, while closing and during apply(); the last keeps a
// control that apply() changes from starting a rule inside the one being shown.
template <class Rule> void SonpoMstForm::run(Rule rule)
{
    if (closing_ || snap_.firstActivate || applying_)
        return;
    // Rules come in two kinds. One that returns nothing, such as Premium_Command() in its lambda,
    // is only shown; one that returns an outcome, such as PremiumTable_Choose(), also has it
    // carried out. The choice is made at compile time from the lambda's return type.
    if constexpr (std::is_void_v<decltype(rule(snap_))>) {
        rule(snap_);
        apply();
    } else {
        const ScreenOutcome<> end = rule(snap_);
        apply();
        // Comes after apply(), so that the controls already show the new state when the outcome is
        // carried out.
        applyOutcome(end);
    }
}

void SonpoMstForm::closeByOutcome()
{
    // The guard asks before the screen counts as closing: typed entries stay when the clerk says no.
    if (closing_ || !mayDropEntries())
        return;
    closing_ = true;
    // run() and the rule's outcome are still on the call stack here, so the closing waits for the
    // event loop. closing_ is already set and stops further rules in the meantime.
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

bool SonpoMstForm::hasUnsavedEntries() const
{
    if (closing_ || snap_.firstActivate)
        return false;
    // The snapshot alone is not enough: a box being typed in may not have handed over its text
    // yet, and typingInField() covers that.
    return Sonpo_Unsaved(snap_) || typingInField();
}

void SonpoMstForm::applyPremium()
{
    const PremiumTab& p = snap_.p;
    // tableItems holds positions in PremiumTable_Items(), so the combo can offer a part of the
    // tables. It is refilled only when the number of entries differs, and that has to happen
    // before setCurrentIndex(), since clear() drops the current entry.
    if (Combo1->count() != p.tableItems.size()) {
        Combo1->clear();
        for (int item : p.tableItems)
            Combo1->addItem(PremiumTable_Items().value(item));
    }
    Combo1->setCurrentIndex(p.table);
    Combo2->setCurrentIndex(p.kind);
    SSPanel1[0]->setText(p.count);
    Label1[11]->setText(p.note);
    Label1[13]->setText(p.dateSuffix);
    SSFrame1[0]->setTitle(p.caption);
    // The model is reread before the row is set; the other way round the row would be looked up in
    // the old list.
    premiumModel_->reread();
    setCurrentRow(TDBGrid1[0], p.current);
    imText1[0]->setText(p.edit.name);
    imText1[1]->setText(p.edit.code);
    for (int i = 0; i < kPremiumPeriods; ++i)
        ImNumber1[size_t(i)]->setValue(p.edit.amounts[size_t(i)]);
    // Without a revision the right side is a null QDate, which equals what toDate() gives for a
    // null value, so an empty box is not written again.
    if (imDate1->Value().toDate() != p.revision.value_or(QDate()))
        imDate1->setValue(p.revision ? QVariant(*p.revision) : QVariant());
    const bool valid = !imDate1->Value().isNull();
    SSCommand1[5]->setEnabled(valid && !p.codeListOpen);
    SSCommand1[6]->setEnabled(valid && !p.codeListOpen);
    // The open code list keeps the rest of the tab out of reach.
    const bool free = !p.codeListOpen;
    // The casts give the list one element type, which the loop over a braced list needs. The
    // period buttons are left out because they also depend on the date, and the name and code
    // fields because eventFilter() sends their focus back to the list.
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2),
                       static_cast<QWidget*>(TDBGrid1[0]), static_cast<QWidget*>(SSCommand1[0]),
                       static_cast<QWidget*>(SSCommand1[1]), static_cast<QWidget*>(SSCommand1[2]),
                       static_cast<QWidget*>(SSCommand1[4]), static_cast<QWidget*>(imDate1)})
        w->setEnabled(free);
    for (ImNumber* n : ImNumber1)
        n->setEnabled(free);
    codeModel_->reread();
    setCurrentRow(TDBGrid1[1], p.codeRow);
    // The handler in followValues() is silent while applying_ is set, so the row is copied back by
    // hand.
    snap_.p.codeRow = currentRow(TDBGrid1[1]); // where the list settled
    // The list stays open in the snapshot when the user goes to another tab; it is only hidden
    // there and shows again on the return.
    SSFrame1[3]->setVisible(p.codeListOpen && snap_.tab == 0);
}

void SonpoMstForm::applyBase()
{
    const BaseTab& b = snap_.b;
    // A row is written with the offsets of buildBaseTab(): name at n, e-JIBAI code at n + 30, JA
    // code at n + 60.
    for (int n = 0; n < kBaseRows; ++n) {
        const BaseRow& r = b.rows[size_t(n)];
        imText2[size_t(n)]->setText(r.name);
        imText2[size_t(n + 30)]->setText(r.ejCode);
        imText2[size_t(n + 60)]->setText(r.jaCode);
        const bool ja = BaseJaCode_Enabled(r.name, set_.jaMode());
        imText2[size_t(n + 60)]->setEnabled(ja);
        setFieldColour(imText2[size_t(n + 60)], ja);
    }
    // A missing fee becomes a null value, which is not the same as a fee of 0.
    imNumber2[0]->setValue(b.fee ? QVariant(*b.fee) : QVariant());
    imNumber2[1]->setValue(b.transferFee ? QVariant(*b.transferFee) : QVariant());
    SSPanel2->setText(b.pickCaption);
    // While the pick list is open, the buttons and fees are disabled. The location fields stay
    // enabled, and eventFilter() returns the focus to the list when one of them is entered.
    const bool free = !b.pickOpen;
    for (int i : {0, 1, 4})
        SSCommand2[size_t(i)]->setEnabled(free);
    for (ImNumber* n : imNumber2)
        n->setEnabled(free);
    pickModel_->reread();
    SSFrame2[1]->setVisible(b.pickOpen && snap_.tab == 1);
}

void SonpoMstForm::applyInsurer()
{
    const InsurerTab& i = snap_.i;
    for (int f = 0; f < kInsurerFields; ++f)
        ImText3[size_t(f)]->setText(i.fields[size_t(f)]);
    SSPanel3[0]->setText(i.count.isEmpty() ? QStringLiteral("登録件数") : i.count);
    insurerModel_->reread();
    setCurrentRow(TDBGrid3[0], i.current);
    const bool free = !i.listOpen;
    TDBGrid3[0]->setEnabled(free);
    // Buttons 0 to 4 all exist on this tab, so no test for null is needed. 5 and 6 belong to the
    // open list and must stay usable.
    for (int b = 0; b <= 4; ++b)
        SSCommand3[size_t(b)]->setEnabled(free);
    ejModel_->reread();
    setCurrentRow(TDBGrid3[1], i.ejCurrent);
    // Copied back by hand for the same reason as codeRow in applyPremium().
    snap_.i.ejCurrent = currentRow(TDBGrid3[1]); // where the list settled
    SSFrame3[2]->setVisible(i.listOpen && snap_.tab == 2);
}

void SonpoMstForm::placePopups()
{
    // Positions are given in twips and divided down to pixels. raise() is needed because the tab
    // widget is a sibling that could otherwise cover the frame.
    auto at = [this](QWidget* w, int leftTwips, int topTwips) {
        w->move(leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel);
        w->raise();
    };
    at(SSFrame1[3], 7290, 1350);
    at(SSFrame3[2], 7350, 1290);
    // The pick list beside the block of its row; narrowed by the columns it leaves out.
    const BaseTab& b = snap_.b;
    // One missing column or both take off the same 900: 4080 becomes 3180 twips.
    int width = 4080;
    if (!b.pickColumns[1] || !b.pickColumns[2])
        width -= 900;
    SSFrame2[1]->resize(width / kTwipsPerPixel, 5400 / kTwipsPerPixel);
    // pickField is the row the list was opened from, ten rows to a block. Field 12 gives block 1
    // and left 8310; field 23 gives block 2, whose list goes back to the left, to 5130 or in JA
    // mode to 4380.
    const int block = b.pickField / 10;
    const int left = block == 0 ? 4500 : block == 1 ? 8310 : set_.jaMode() ? 4380 : 5130;
    at(SSFrame2[1], left, 450);
}

// Shows the whole snapshot, not only the tab a rule has changed. It must not be left early, or
// applying_ would stay set and run() would drop every later rule.
void SonpoMstForm::apply()
{
    applying_ = true;
    if (SSTab1->currentIndex() != snap_.tab)
        SSTab1->setCurrentIndex(snap_.tab);
    applyPremium();
    applyBase();
    applyInsurer();
    placePopups();
    applying_ = false;
    // Comes last, because the steps before it decide whether the target is enabled and whether its
    // list is shown.
    applyFocus();
}

void SonpoMstForm::applyFocus()
{
    const SonpoFocus f = snap_.focus;
    // A focus request counts once. If it stayed in the snapshot, each later apply() would pull the
    // focus away from where the user is working.
    snap_.focus = SonpoFocus{};
    QWidget* target = nullptr;
    switch (f.kind) {
    case SonpoFocus::PremiumName:
        target = imText1[0];
        break;
    case SonpoFocus::PremiumCode:
        target = imText1[1];
        break;
    case SonpoFocus::PremiumAmount:
        target = ImNumber1[0];
        break;
    case SonpoFocus::CodeList:
        target = TDBGrid1[1];
        break;
    case SonpoFocus::BaseField:
        // The index is held within the array: 95 would give field 89, and a negative one field 0.
        // The fees and the insurer fields below are bounded in the same way.
        target = imText2[size_t(qBound(0, f.index, 89))];
        break;
    case SonpoFocus::BaseFee:
        target = imNumber2[size_t(qBound(0, f.index, 1))];
        break;
    case SonpoFocus::PickList:
        target = TDBGrid2;
        break;
    case SonpoFocus::InsurerField:
        target = ImText3[size_t(qBound(0, f.index, 6))];
        break;
    case SonpoFocus::EJibaiList:
        target = TDBGrid3[1];
        break;
    case SonpoFocus::None:
        break;
    }
    // A disabled widget cannot take the focus; the focus then stays where it is.
    if (target && target->isEnabled())
        target->setFocus();
}

void SonpoMstForm::SSCommand1_Click(int index)
{
    // 終了 goes straight to closing and does not pass through a rule; the handlers of the other two
    // tabs do the same.
    if (index == 4) {
        Screen_Close(this);
        return;
    }
    // Read before the rule runs, as run() ends in apply(), which may set the date box again. An
    // empty box is passed on as nullopt.
    const QVariant date = imDate1->Value();
    run([index, date](SonpoSnap& s) {
        Premium_Command(s, index, date.isNull() ? std::nullopt : std::optional<QDate>(date.toDate()));
    });
}

void SonpoMstForm::SSCommand2_Click(int index)
{
    if (index == 4) {
        Screen_Close(this);
        return;
    }
    // Only 設定 in the pick list, index 5, carries rows; the other commands get an empty list. The
    // numbers are rows of snap_.b.table, because the model shows that table one to one. They are
    // collected before the rule can change the table, in the order the selection gives them, not
    // sorted here.
    QList<int> chosen;
    if (index == 5)
        for (const QModelIndex& i : TDBGrid2->selectionModel()->selectedRows())
            chosen << i.row();
    run([this, index, chosen](SonpoSnap& s) { Base_Command(s, set_, index, chosen); });
}

void SonpoMstForm::SSCommand3_Click(int index)
{
    if (index == 4) {
        Screen_Close(this);
        return;
    }
    // No row is passed: the current row of the e-JIBAI list is already in ejCurrent, kept there by
    // followValues().
    run([index](SonpoSnap& s) { Insurer_Command(s, index); });
}

// Finds a field by its pointer and gives its index from 0 to 89, or -1 for another object. The
// callers compare the index with kBaseRows to tell a name from a code.
int SonpoMstForm::fieldOf(const std::array<ImText*, 90>& fields, QObject* w) const
{
    for (int i = 0; i < int(fields.size()); ++i)
        if (fields[size_t(i)] == w)
            return i;
    return -1;
}

bool SonpoMstForm::eventFilter(QObject* watched, QEvent* event)
{
    // Until the screen is open and once it is closing, events go on untouched, so no list can open
    // on an unfilled snapshot.
    if (closing_ || snap_.firstActivate)
        return Screen::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // The Down key opens a list just as the right mouse button does, which gives the keyboard the
    // same way in.
    const bool down = type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down;
    const bool rightClick =
        type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter; both
    // count.
    const bool enter = type == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                    static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    // The right button of a field that opens a list opens only that list, not the field's own menu.
    const int nameField = fieldOf(imText2, watched);
    // The mouse press and the menu request are separate events. Stopping the press below does not
    // stop the request, so it is stopped here as well.
    if (type == QEvent::ContextMenu &&
        (watched == imText1[1] || watched == ImText3[6] || (nameField >= 0 && nameField < kBaseRows)))
        return true;
    // Tab 0: the code list from the code field; while it is open the fields send the focus back to it.
    if (watched == imText1[0] || watched == imText1[1]) {
        // The focus is sent back after the current focus change has finished, not from inside it.
        // The FocusIn event itself still goes on to the field.
        if (type == QEvent::FocusIn && snap_.p.codeListOpen) {
            QTimer::singleShot(0, TDBGrid1[1], [this] { TDBGrid1[1]->setFocus(); });
        } else if (watched == imText1[1] && (down || rightClick)) {
            run([](SonpoSnap& s) { PremiumCodeList_Open(s); });
            return true;
        }
    }
    // Tab 1: the pick list from a name field.
    if (const int field = fieldOf(imText2, watched); field >= 0) {
        // Any of the 90 fields gives the focus back to the open list, but only the 30 name fields
        // open one: field 42, a code, falls through to the normal handling.
        if (type == QEvent::FocusIn && snap_.b.pickOpen) {
            QTimer::singleShot(0, TDBGrid2, [this] { TDBGrid2->setFocus(); });
        } else if (field < kBaseRows && (down || rightClick)) {
            run([field](SonpoSnap& s) { BasePick_Open(s, field); });
            return true;
        }
    }
    // Tab 2: the e-JIBAI list from the code field.
    for (int i = 0; i < kInsurerFields; ++i) {
        if (watched != ImText3[size_t(i)])
            continue;
        if (type == QEvent::FocusIn && snap_.i.listOpen) {
            // Holds for all the insurer fields, while only field 6 opens the list.
            QTimer::singleShot(0, TDBGrid3[1], [this] { TDBGrid3[1]->setFocus(); });
        } else if (i == 6 && (down || rightClick)) {
            run([](SonpoSnap& s) { InsurerEJibai_Open(s); });
            return true;
        }
    }
    // Enter takes the entry as the 設定 button does. Returning true keeps the key from the grid.
    if (enter && watched == TDBGrid1[1]) {
        SSCommand1_Click(7);
        return true;
    }
    if (enter && watched == TDBGrid2) {
        SSCommand2_Click(5);
        return true;
    }
    if (enter && watched == TDBGrid3[1]) {
        SSCommand3_Click(5);
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void SonpoMstForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !closing_ && !snap_.firstActivate) {
        // A box being typed in has not given its value to the screen yet: asked before Esc goes on, so a no
        // keeps the typing where it is.
        if (typingInField() && !mayDropEntries())
            return;
        // The rule decides what Esc does in the present state. If it leads to closing,
        // closeByOutcome() sets closing_ before run() returns.
        run([this](SonpoSnap& s) { return Sonpo_Escape(s, set_); });
        // With the screen still open, the answer given for this key press is dropped and does not
        // carry over to a later one.
        if (!closing_)
            forgetDropAnswer();
        return;
    }
    Screen::keyPressEvent(event);
}

} // namespace lm::forms
