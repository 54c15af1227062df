/*
 * Runs the estimate settings screen, with one tab for the master lists by kind and one for tax,
 * numbering and company name. The constructor builds the widgets and connects them, Form_Load
 * arranges the activation, and the first Form_Activate fills both tabs. Button handlers pass the
 * entered values with the shared state `set` to the EstSetFlow and EstSettings functions, and the
 * list is redrawn from `set.rows`. The current row of the list in turn fills the entry boxes, so a
 * redraw also replaces what stands in them. Once closed_ is set, late activations and entry
 * buttons are ignored until the deferred close runs.
 */
#include "estimates/ui/MitsumoriSetForm.h"

#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "estimates/ui/est_widget_helpers.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/page_run.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::estimates
{

namespace
{

// The position is the kind code: buildMasters stores it as the combo item's data and Combo1_Click
// uses it to pick the title, so the order has to follow the Kind constants.
const std::array<const char16_t*, kMasterKinds> kKindNames{u"基本料金", u"諸費用", u"その他の整備", u"値引き",
                                                           u"担当者"};

// The list columns of a kind: the header of each shown column (empty: hidden).
std::array<QString, 5> columnHeads(int kind)
{
    // The five positions match the cells of a master row. A hidden column keeps its place, so
    // column 3 is the quantity cell whatever the kind, and showRows needs no mapping.
    switch (kind) {
    case KindOther:
        return {QStringLiteral("非課税"), QStringLiteral("項目名"), QStringLiteral("技術料"),
                QStringLiteral("数量"), QStringLiteral("単価")};
    case KindDiscount:
        return {QString(), QStringLiteral("項目名"), QStringLiteral("金額"), QString(), QString()};
    case KindPerson:
        return {QString(), QStringLiteral("担当者名"), QString(), QString(), QString()};
    default:
        return {QStringLiteral("非課税"), QStringLiteral("項目名"), QStringLiteral("金額"), QString(),
                QString()};
    }
}

QPushButton* setCommandButton(QWidget* parent, const QString& name, const QString& caption,
                              const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
}

ImNumber* numberBox(QWidget* parent, const QString& name, double min, double max, const QString& format)
{
    auto* n = new ImNumber(parent);
    n->setObjectName(name);
    n->setRange(min, max);
    n->setDisplayFormat(format);
    n->setValue(0);
    return n;
}

// A box without a value counts as 0, so entry() and the settings save can cast the result without
// a null check.
double valueOf(const ImNumber* n)
{
    const QVariant v = n->Value();
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

MitsumoriSetForm::MitsumoriSetForm() : Screen(ScreenId::MitsumoriSetForm)
{
    // Has to exist before build(), which registers its Enter handlers on it.
    keys_ = new EnterKeys(this);
    build();
}

MitsumoriSetForm::~MitsumoriSetForm() = default;

void MitsumoriSetForm::build()
{
    setWindowTitle(QStringLiteral("概算見積各種設定"));
    auto* top = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of the tabs matters, as SSTab1_Click takes index 1 for the settings. Both pages
    // must also be built before the loops below, which connect the SSCommand1 buttons created in
    // them.
    SSTab1->addTab(buildMasters(), QStringLiteral("各項目名及び金額の設定"));
    SSTab1->addTab(buildSettings(), QStringLiteral("その他の設定"));
    top->addWidget(SSTab1, 1);
    auto* foot = new QHBoxLayout;
    SSCommand3[1] = setCommandButton(this, QStringLiteral("SSCommand3_1"), QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"),
                                     QStringLiteral("概算見積各種設定内容をプレビューします。。"));
    SSCommand3[0] = setCommandButton(this, QStringLiteral("SSCommand3_0"), QStringLiteral(" 終了"),
                                     QStringLiteral("概算見積各種設定を終了します。"));
    foot->addStretch(1);
    foot->addWidget(SSCommand3[1]);
    foot->addWidget(SSCommand3[0]);
    top->addLayout(foot);
    auto* focus = new ButtonFocusColour(this);
    for (int i = 0; i < 2; ++i) {
        focus->watch(SSCommand3[size_t(i)]);
        connect(SSCommand3[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand3_Click(i); });
    }
    // The indexes are listed by hand because neither page builder creates a button 2, and there
    // would be nothing to connect.
    for (int i : {0, 1, 3, 4}) {
        focus->watch(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    // Connected only after the tabs are added: adding the first tab already emits currentChanged,
    // and SSTab1_Click uses SSCommand3[1], which is created after the tabs.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    // Enter moves on through the entry area and the settings.
    keys_->watch(ImNumber1[0], [this] {
        // The next stop depends on what the kind shows: the quantity for KindOther, the tick box
        // for the fee kinds, and the register button for discounts, where the tick box is hidden.
        if (set.EstSetKind == KindOther)
            ImNumber1[1]->setFocus();
        else if (SSCheck1[0]->isVisible())
            SSCheck1[0]->setFocus();
        else
            SSCommand1[0]->setFocus();
    });
    keys_->watch(ImNumber1[1], [this] { ImNumber1[2]->setFocus(); });
    keys_->watch(ImNumber1[2], [this] { SSCheck1[0]->setFocus(); });
    keys_->watch(SSCheck1[0], [this] { SSCommand1[0]->setFocus(); });
    keys_->watch(SSCheck1[1], [this] { SSCommand1[4]->setFocus(); });
    for (QRadioButton* o : SSOption1)
        keys_->watch(o, [this] { ImNumber1[3]->setFocus(); });
}

QWidget* MitsumoriSetForm::buildMasters()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    SSFrame1[0] = new QGroupBox(page);
    SSFrame1[0]->setObjectName(QStringLiteral("SSFrame1_0"));
    auto* g = new QGridLayout(SSFrame1[0]);
    const std::array<const char16_t*, 4> labels{u"項目名", u"金額", u"数量", u"単価"};
    for (int i = 0; i < 4; ++i) {
        Label1[size_t(i)] = new QLabel(QString::fromUtf16(labels[size_t(i)]), SSFrame1[0]);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    ImText1[0] = new ImText(SSFrame1[0]);
    ImText1[0]->setObjectName(QStringLiteral("ImText1_0"));
    // Of the three entry numbers only the amount may go below zero; quantity and unit price start
    // at 0.
    ImNumber1[0] =
        numberBox(SSFrame1[0], QStringLiteral("ImNumber1_0"), -999999, 999999, QStringLiteral("###,##0"));
    ImNumber1[1] = numberBox(SSFrame1[0], QStringLiteral("ImNumber1_1"), 0, 99.9, QStringLiteral("#0.0"));
    ImNumber1[1]->setInputDecimals(1);
    ImNumber1[2] =
        numberBox(SSFrame1[0], QStringLiteral("ImNumber1_2"), 0, 999999, QStringLiteral("###,##0"));
    SSCheck1[0] = new QCheckBox(QStringLiteral("非課税(消費税)"), SSFrame1[0]);
    SSCheck1[0]->setObjectName(QStringLiteral("SSCheck1_0"));
    g->addWidget(Label1[0], 0, 0);
    g->addWidget(ImText1[0], 0, 1, 1, 5);
    // Label 0 belongs to the name, so box i goes with label i + 1. For i = 2 this puts label 3 in
    // column 4 and box 2 in column 5.
    for (int i = 0; i < 3; ++i) {
        g->addWidget(Label1[size_t(i + 1)], 1, i * 2);
        g->addWidget(ImNumber1[size_t(i)], 1, i * 2 + 1);
    }
    g->addWidget(SSCheck1[0], 2, 0, 1, 2);
    g->addWidget(
        new QLabel(QStringLiteral("金額・単価等は消費税を含まない値を設定してください。"), SSFrame1[0]), 3, 0,
        1, 6);
    auto* buttons = new QHBoxLayout;
    SSCommand1[0] = setCommandButton(SSFrame1[0], QStringLiteral("SSCommand1_0"), QStringLiteral("登録"),
                                     QStringLiteral("上記内容を登録します。"));
    SSCommand1[1] = setCommandButton(SSFrame1[0], QStringLiteral("SSCommand1_1"), QStringLiteral("削除"),
                                     QStringLiteral("表示されているデータを削除します。"));
    SSCommand1[3] = setCommandButton(SSFrame1[0], QStringLiteral("SSCommand1_3"), QStringLiteral("表示消去"),
                                     QStringLiteral("上記表示をクリアします。"));
    for (int i : {0, 1, 3})
        buttons->addWidget(SSCommand1[size_t(i)]);
    g->addLayout(buttons, 4, 0, 1, 6);
    v->addWidget(SSFrame1[0]);

    SSFrame1[1] = new QGroupBox(QStringLiteral("【 一覧 】"), page);
    SSFrame1[1]->setObjectName(QStringLiteral("SSFrame1_1"));
    auto* l = new QVBoxLayout(SSFrame1[1]);
    auto* kindRow = new QHBoxLayout;
    Label1[4] = new QLabel(QStringLiteral("種類"), SSFrame1[1]);
    Combo1 = new QComboBox(SSFrame1[1]);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int k = 0; k < kMasterKinds; ++k)
        Combo1->addItem(QString::fromUtf16(kKindNames[size_t(k)]), k);
    // Adding the first item selects it, so the selection is taken back while Combo1_Click is not
    // yet connected. Form_Activate can then select index 0 as a real change and so load the first
    // list.
    Combo1->setCurrentIndex(-1);
    kindRow->addWidget(Label1[4]);
    kindRow->addWidget(Combo1);
    kindRow->addStretch(1);
    l->addLayout(kindRow);
    TDBGrid1 = new QTableView(SSFrame1[1]);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new QStandardItemModel(0, 5, this);
    // setModel() gives the view a new selection model, so the currentRowChanged connection below
    // has to come later and would be lost if the model were replaced. The stretch setting for
    // column 1 also needs the columns to exist.
    TDBGrid1->setModel(model_);
    TDBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    l->addWidget(TDBGrid1, 1);
    v->addWidget(SSFrame1[1], 1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { TDBGrid1_RowColChange(); });
    return page;
}

QWidget* MitsumoriSetForm::buildSettings()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    SSFrame1[2] = new QGroupBox(QStringLiteral("【その他の設定】"), page);
    auto* outer = new QVBoxLayout(SSFrame1[2]);
    SSFrame1[3] = new QGroupBox(QStringLiteral("消費税率の設定"), SSFrame1[2]);
    auto* tax = new QGridLayout(SSFrame1[3]);
    tax->addWidget(new QLabel(QStringLiteral("金額表示方法"), SSFrame1[3]), 0, 0);
    SSOption1[0] = new QRadioButton(QStringLiteral("総額表示　 （内税）"), SSFrame1[3]);
    SSOption1[1] = new QRadioButton(QStringLiteral("消費税表示（外税）"), SSFrame1[3]);
    for (int i = 0; i < 2; ++i) {
        SSOption1[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        tax->addWidget(SSOption1[size_t(i)], 0, i + 1);
        // A switch makes both buttons emit toggled, one with false and one with true. Only the
        // button turned on writes its index, so the order of the two signals does not matter.
        connect(SSOption1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                set.EstSetTaxSel = i;
        });
    }
    ImNumber1[3] = numberBox(SSFrame1[3], QStringLiteral("ImNumber1_3"), 0, 99, QStringLiteral("#0"));
    ImNumber1[3]->setCaption(QStringLiteral("(％)"));
    tax->addWidget(new QLabel(QStringLiteral("消費税率"), SSFrame1[3]), 1, 0);
    tax->addWidget(ImNumber1[3], 1, 1);
    outer->addWidget(SSFrame1[3]);
    SSFrame1[4] = new QGroupBox(QStringLiteral("見積書No.の設定"), SSFrame1[2]);
    auto* no = new QGridLayout(SSFrame1[4]);
    ImNumber1[4] =
        numberBox(SSFrame1[4], QStringLiteral("ImNumber1_4"), 1, 9999999999.0, QStringLiteral("#########0"));
    ImNumber1[5] = numberBox(SSFrame1[4], QStringLiteral("ImNumber1_5"), 1, 10, QStringLiteral("#0"));
    ImNumber1[5]->setCaption(QStringLiteral("桁"));
    SSCheck1[1] = new QCheckBox(QStringLiteral("頭０は表示しない"), SSFrame1[4]);
    SSCheck1[1]->setObjectName(QStringLiteral("SSCheck1_1"));
    no->addWidget(new QLabel(QStringLiteral("現在の見積書No."), SSFrame1[4]), 0, 0);
    no->addWidget(ImNumber1[4], 0, 1);
    no->addWidget(new QLabel(QStringLiteral("最大桁数"), SSFrame1[4]), 1, 0);
    no->addWidget(ImNumber1[5], 1, 1);
    no->addWidget(new QLabel(QStringLiteral("(※１０桁以内とします)"), SSFrame1[4]), 1, 2);
    no->addWidget(SSCheck1[1], 2, 0, 1, 2);
    outer->addWidget(SSFrame1[4]);
    SSFrame1[5] = new QGroupBox(QStringLiteral("印字する事業者の名称"), SSFrame1[2]);
    auto* name = new QVBoxLayout(SSFrame1[5]);
    ImText1_1 = new QPlainTextEdit(SSFrame1[5]);
    ImText1_1->setObjectName(QStringLiteral("ImText1_1"));
    Cp932Entry_Guard(ImText1_1);
    BoxEntry_TakeLines(ImText1_1, print::Box::EstCompany);
    name->addWidget(ImText1_1);
    name->addWidget(new QLabel(QStringLiteral("※４行まで有効"), SSFrame1[5]));
    name->addWidget(new QLabel(QStringLiteral("(※社印を使用する場合は設定しないでください)"), SSFrame1[5]));
    outer->addWidget(SSFrame1[5]);
    SSCommand1[4] = setCommandButton(SSFrame1[2], QStringLiteral("SSCommand1_4"), QStringLiteral("登録"),
                                     QStringLiteral("上記内容を登録します。"));
    outer->addWidget(SSCommand1[4], 0, Qt::AlignRight);
    v->addWidget(SSFrame1[2]);
    return page;
}

void MitsumoriSetForm::Form_Load()
{
    Form_LockDropDowns(this);
    for (int i : {0, 4})
        Button_SetPicture(SSCommand1[size_t(i)], QStringLiteral("登録.gif"));
    Button_SetPicture(SSCommand1[1], QStringLiteral("削除.gif"));
    Button_SetPicture(SSCommand1[3], QStringLiteral("消去.gif"));
    Button_SetPicture(SSCommand3[0], QStringLiteral("終了.gif"));
    Button_SetPicture(SSCommand3[1], QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ.gif"));
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

void MitsumoriSetForm::Form_Activate()
{
    // The activation is arranged in Form_Load and may arrive after the screen has been closed.
    if (closed_)
        return;
    placeInArea(8);
    // Later activations only place the window again. Running the rest a second time would
    // overwrite settings the user has typed but not registered.
    if (!set.EstSetFirst)
        return;
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &MitsumoriSetForm::Preview_PrevBtnClick);
    runState().WorkAbort = false;
    // Makes sure that selecting index 0 below is not taken by Combo1_Click for a repeat of the
    // last pick, which would leave the list unloaded.
    set.EstSetLastPick = -1;
    const EstSettingsEntry e = EstSettings_FromIni();
    // Kept as the state of the settings at the time they were shown; EstSettings_Save receives it
    // together with the new entry.
    set.settingsShown = EstSettings_Shown(e);
    // taxSel is used as an index into the two radio buttons, so it has to be 0 or 1.
    SSOption1[size_t(e.taxSel)]->setChecked(true);
    // Also stored directly, because toggled is not emitted when the button was checked already.
    set.EstSetTaxSel = e.taxSel;
    ImNumber1[3]->setValue(e.taxRate);
    ImNumber1[4]->setValue(double(e.currentNo));
    ImNumber1[5]->setValue(e.digits);
    SSCheck1[1]->setChecked(e.noLeadingZeros);
    // The four stored lines, without the empty ones after the last: the box counts the lines it shows.
    QString company = QString(e.companyText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only line ends at the tail go: "A\n\nB\n\n" becomes "A\n\nB", with the blank line in the
    // middle kept. An empty text ends the loop at once.
    while (company.endsWith(u'\n'))
        company.chop(1);
    ImText1_1->setPlainText(company);
    // Runs Combo1_Click before it returns, which sets the kind, loads the rows and fills the entry
    // boxes.
    Combo1->setCurrentIndex(0);
    set.EstSetFirst = false;
    SSTab1->setCurrentIndex(0);
    // Set by hand because Combo1_Click has left the focus on the list, and choosing tab 0 emits no
    // signal when it is current already.
    ImText1[0]->setFocus();
}

void MitsumoriSetForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // The preview is created in the first activation, so it is null if the screen is unloaded
    // before that.
    if (preview_)
        preview_->Close();
}

void MitsumoriSetForm::Combo1_Click()
{
    const int pick = Combo1->currentIndex();
    // An index of -1 means no selection. A repeat of the last pick is dropped, as a reload would
    // overwrite the entry boxes.
    if (pick < 0 || pick == set.EstSetLastPick)
        return;
    set.EstSetLastPick = pick;
    set.EstSetKind = Combo1->itemData(pick).toInt();
    const int k = set.EstSetKind;
    SSFrame1[0]->setTitle(QStringLiteral("【 ") + QString::fromUtf16(kKindNames[size_t(k)]) +
                          QStringLiteral(" 】"));
    Label1[0]->setText(k == KindPerson ? QStringLiteral("担当者") : QStringLiteral("項目名"));
    Label1[1]->setText(k == KindOther ? QStringLiteral("技術料") : QStringLiteral("金額"));
    Label1[1]->setVisible(k != KindPerson);
    ImNumber1[0]->setVisible(k != KindPerson);
    for (int i : {2, 3})
        Label1[size_t(i)]->setVisible(k == KindOther);
    ImNumber1[1]->setVisible(k == KindOther);
    ImNumber1[2]->setVisible(k == KindOther);
    // Relies on the order of the kind codes: those up to KindOther carry the tax-free flag, while
    // discounts and persons come after it and have none.
    SSCheck1[0]->setVisible(k <= KindOther);
    ImText1[0]->setMaximumWidth(k == KindPerson ? 140 : QWIDGETSIZE_MAX);
    const std::array<QString, 5> heads = columnHeads(k);
    for (int c = 0; c < 5; ++c) {
        model_->setHeaderData(c, Qt::Horizontal, heads[size_t(c)]);
        TDBGrid1->setColumnHidden(c, heads[size_t(c)].isEmpty());
    }
    // Has to follow the visibility changes and the new EstSetKind: showing the rows fills or
    // clears the entry boxes, and that code checks both to choose which boxes to touch.
    requery(QString());
    TDBGrid1->setFocus();
}

// The row returned by EstSet_Requery becomes the current one in showRows; a negative row leaves
// nothing selected and clears the entry boxes.
void MitsumoriSetForm::requery(const QString& name, int row)
{
    showRows(EstSet_Requery(set, name, row));
}

void MitsumoriSetForm::showRows(int current)
{
    // Removes the rows alone. clear() would also drop the headers that Combo1_Click has set.
    model_->removeRows(0, model_->rowCount());
    for (const EstMasterRow& r : set.rows) {
        QList<QStandardItem*> items;
        for (int c = 0; c < 5; ++c) {
            const QVariant& v = r.cells[size_t(c)];
            QString text = v.toString();
            // The flag shows as a mark, blank for null or 0. Column 3 is tested ahead of the
            // general number case, which it would match too, so that 1.5 keeps its decimal. Null
            // cells stay empty.
            if (c == 0)
                text = v.isNull() || v.toInt() == 0 ? QString() : QStringLiteral("レ");
            else if (c == 3 && !v.isNull())
                text = vb::Format(v.toDouble(), QStringLiteral("#0.0"));
            else if (c >= 2 && !v.isNull())
                text = vb::Format(v.toDouble(), QStringLiteral("#,##0"));
            auto* item = new QStandardItem(text);
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        model_->appendRow(items);
    }
    // Emptying the model has dropped the current index, so setting it counts as a change even for
    // the same row number, and TDBGrid1_RowColChange refills the boxes. Column 1 is used because
    // it is shown for every kind.
    if (current >= 0)
        TDBGrid1->setCurrentIndex(model_->index(current, 1));
    else
        clearEntry(false);
}

void MitsumoriSetForm::apply(const EstSetOutcome& outcome)
{
    // Without a reread the list is left alone and the entry boxes keep what the user typed, since
    // a redraw would replace it with the current row.
    if (outcome.reread)
        showRows(outcome.current);
    applyOutcome(outcome.outcome);
}

void MitsumoriSetForm::TDBGrid1_RowColChange()
{
    const int r = TDBGrid1->currentIndex().row();
    // The row is -1 when nothing is current, as happens while showRows empties the model. The
    // upper check covers a model that is out of step with set.rows for a moment.
    if (r < 0 || r >= set.rows.size()) {
        clearEntry(false);
        return;
    }
    const auto& c = set.rows[r].cells;
    ImText1[0]->setText(c[1].toString());
    if (set.EstSetKind != KindPerson)
        ImNumber1[0]->setValue(c[2].isNull() ? QVariant(0) : c[2]);
    if (set.EstSetKind == KindOther) {
        ImNumber1[1]->setValue(c[3].isNull() ? QVariant(0) : c[3]);
        ImNumber1[2]->setValue(c[4].isNull() ? QVariant(0) : c[4]);
    }
    // isVisibleTo(this) does not depend on the form itself being on screen, as isVisible() would.
    if (SSCheck1[0]->isVisibleTo(this))
        SSCheck1[0]->setChecked(!c[0].isNull() && c[0].toInt() != 0);
}

void MitsumoriSetForm::clearEntry(bool focus)
{
    ImText1[0]->setText(QString());
    // Boxes 0 to 2 form the entry area. Boxes 3 to 5 hold the settings of the other tab and must
    // not be reset here.
    for (int i = 0; i < 3; ++i)
        if (ImNumber1[size_t(i)]->isVisibleTo(this))
            ImNumber1[size_t(i)]->setValue(0);
    if (SSCheck1[0]->isVisibleTo(this))
        SSCheck1[0]->setChecked(false);
    if (focus)
        ImText1[0]->setFocus();
}

EstMasterEntry MitsumoriSetForm::entry() const
{
    EstMasterEntry e;
    e.name = ImText1[0]->Text();
    // The box's range of -999999 to 999999 fits int32_t, so the cast cannot overflow.
    e.amount = int32_t(valueOf(ImNumber1[0]));
    e.quantity = valueOf(ImNumber1[1]);
    e.price = int32_t(valueOf(ImNumber1[2]));
    // Hidden boxes are not cleared, so a tick set under a fee kind can remain after a switch to
    // discounts. A hidden box therefore counts as 0.
    e.nonTaxable = SSCheck1[0]->isVisibleTo(this) && SSCheck1[0]->isChecked() ? int16_t(1) : int16_t(0);
    return e;
}

void MitsumoriSetForm::SSCommand1_Click(int index)
{
    // closeScreen only schedules the close, so a click can still arrive in between.
    if (closed_)
        return;
    // Names are stored and looked up in one form.
    ImText1[0]->setText(EstName_Normalize(ImText1[0]->Text()));
    switch (index) {
    case 0:
        // entry() reads the name back from the box and so gets the normalized form written above.
        apply(EstSetFlow_Register(set, entry()));
        break;
    case 1:
        // The row is -1 when the list has no current row.
        apply(EstSetFlow_Delete(set, ImText1[0]->Text(), TDBGrid1->currentIndex().row()));
        break;
    case 3:
        clearEntry(true);
        break;
    case 4: {
        EstSettingsEntry e;
        e.taxSel = set.EstSetTaxSel;
        e.taxRate = int(valueOf(ImNumber1[3]));
        // The box goes up to 9999999999, more than 32 bits can hold; a double still represents
        // each whole number in that range exactly.
        e.currentNo = qint64(valueOf(ImNumber1[4]));
        e.digits = int(valueOf(ImNumber1[5]));
        e.noLeadingZeros = SSCheck1[1]->isChecked();
        // The edit box separates lines with \n, while the stored text uses \r\n. This reverses the
        // conversion in Form_Activate: "A\nB" is saved as "A\r\nB".
        e.companyText = ImText1_1->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
        EstSettings_Save(e, &set.settingsShown);
        break;
    }
    default:
        break;
    }
}

void MitsumoriSetForm::SSTab1_Click()
{
    const bool settings = SSTab1->currentIndex() == 1;
    SSCommand3[1]->setVisible(!settings);
    if (settings)
        SSOption1[size_t(set.EstSetTaxSel)]->setFocus();
    else
        ImText1[0]->setFocus();
}

void MitsumoriSetForm::SSCommand3_Click(int index)
{
    if (index == 0)
        closeScreen();
    else if (index == 1)
        openPreview();
}

void MitsumoriSetForm::openPreview()
{
    // The start of the preview is handed over as a function, so the flow can decide whether to run
    // it. It dereferences preview_, which exists from the first activation on.
    EstSetFlow_Preview(set,
                       [this] { return Preview_Start(*preview_, 12540, 10120, 100, EstSet_SelectPaper); });
}

void MitsumoriSetForm::Preview_PrevBtnClick(int btnNo)
{
    // The date is read each time a page is drawn and not kept from the opening of the preview.
    Preview_Button(
        *preview_, btnNo, set.EstSetPage, set.list.pageCount, EstSet_SelectPaper,
        [this](int page) { EstSet_PrintPage(set.list, page, env::today()); }, [this] { printList(); });
    // Reading the list again replaces unregistered text in the entry boxes with the current row,
    // or clears them if there is none.
    if (btnNo == 2 || (btnNo == 3 && !closed_)) {
        requery(QString());
        TDBGrid1->setFocus();
    }
}

void MitsumoriSetForm::printList()
{
    // Unlike registering and deleting, printing yields a plain outcome with no row to select, so
    // the list is not redrawn.
    applyOutcome(EstSetFlow_Print(set));
}

void MitsumoriSetForm::closeScreen()
{
    if (closed_)
        return;
    // Set before the timer starts, so that a second click on the end button returns above and the
    // close is scheduled once.
    closed_ = true;
    // The zero timer lets the click handler of the button return before its screen is closed. With
    // `this` as context the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::estimates
