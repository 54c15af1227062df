/*
 * Ties a part to a record-book item and a mark, and lists, searches, deletes and prints such
 * links. Choosing the kind of record book comes first: loadKind then opens both halves of the
 * screen and fills the parts, the items and the links. pickPart and the two combos complete a
 * sentence in the shared state snap_. The command buttons collect it and hand snap_ to a
 * PartLinkFlow function, and end or endPrint brings the outcome back to the widgets. A reading
 * that fails closes the screen, so callers test closed_ after it.
 */
#include "masters/ui/BuhinDefForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/page_run.h"
#include "lmstool/ui/screen_close.h"
#include "masters/ui/row_grid.h"
#include "platform/dao/dao_error.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::masters
{

namespace
{

const QString kCaption = QStringLiteral("交換部品と目視点検項目との関連付け");
const QString kSearch = QStringLiteral("検索");
const QString kSearchNext = QStringLiteral("次検索");
const QString kGuideList =
    QStringLiteral("関連付けする部品を下記リストから選択し「選択」ボタンをクリックするか、") +
    QStringLiteral("リスト内の部品名をダブルクリックして部品を選択して下さい。");
// Replaces the first wording once the search box has been closed.
const QString kGuideClosed =
    QStringLiteral("関連付ける部品を下記リストから選択して「選択」ボタンをクリックするか、") +
    QStringLiteral("リスト内の部品名をダブルクリックして部品を選択して下さい。");

// The parent owns the label. Wrapping lets a long sentence break instead of widening the screen.
QLabel* words(const char16_t* text, QWidget* parent)
{
    auto* l = new QLabel(QString::fromUtf16(text), parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

BuhinDefForm::BuhinDefForm() : Screen(ScreenId::BuhinDefForm)
{
    setWindowTitle(kCaption);
    build();
}

BuhinDefForm::~BuhinDefForm() = default;

void BuhinDefForm::build()
{
    auto* box = new QVBoxLayout(this);
    auto* focus = new ButtonFocusColour(this);
    SSFrame1[0] = new QGroupBox(this);
    auto* kindRow = new QHBoxLayout(SSFrame1[0]);
    kindRow->addWidget(words(u"記録簿の種類", SSFrame1[0]));
    // Box 0 is the kind, 1 the item and 2 the mark. They start as children of the form, and Qt
    // moves each to the frame whose layout takes it, so disabling SSFrame1[2] also disables boxes
    // 1 and 2 but not the kind.
    for (int i = 0; i < 3; ++i) {
        CSComboBox2[size_t(i)] = new CSComboBox(this);
        CSComboBox2[size_t(i)]->setObjectName(QStringLiteral("CSComboBox2_%1").arg(i));
    }
    kindRow->addWidget(CSComboBox2[0]);
    kindRow->addStretch(1);
    box->addWidget(SSFrame1[0]);

    auto* sides = new QHBoxLayout;
    SSFrame1[1] = new QGroupBox(this);
    auto* left = new QVBoxLayout(SSFrame1[1]);
    auto* area = new QHBoxLayout;
    area->addWidget(words(u"部位", SSFrame1[1]));
    CSComboBox1 = new CSComboBox(SSFrame1[1]);
    CSComboBox1->setObjectName(QStringLiteral("CSComboBox1"));
    CSComboBox1->setColumnWidths({0, 30});
    area->addWidget(CSComboBox1, 1);
    for (int i = 0; i < 2; ++i) {
        SSCommand2[size_t(i)] = new QPushButton(i == 0 ? kSearch : QStringLiteral("サーチ"), SSFrame1[1]);
        SSCommand2[size_t(i)]->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    }
    SSCommand2[0]->setToolTip(QStringLiteral("部品名検索文字列入力ボックスが表示されます。"));
    SSCommand2[1]->setToolTip(QStringLiteral("入力された文字列が含まれる部品名の検索を開始します。"));
    focus->watch(SSCommand2[1]);
    // Enter in the search text moves here; a second Enter starts the search.
    SSCommand2[1]->setAutoDefault(true);
    area->addWidget(SSCommand2[0]);
    left->addLayout(area);
    auto* search = new QHBoxLayout;
    imText1 = new ImText(SSFrame1[1]);
    imText1->setObjectName(QStringLiteral("imText1"));
    search->addWidget(imText1, 1);
    search->addWidget(SSCommand2[1]);
    left->addLayout(search);
    SSCheck1 = new QCheckBox(QStringLiteral("自動項目検索 ＯＮ"), SSFrame1[1]);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    left->addWidget(SSCheck1);
    Label1_1 = new QLabel(SSFrame1[1]);
    Label1_1->setWordWrap(true);
    left->addWidget(Label1_1);
    TDBGrid1 = RowGrid_Make({QStringLiteral("コード"), QStringLiteral("部品名"), QStringLiteral("単価")},
                            SSFrame1[1], QStringLiteral("TDBGrid1"));
    // Widths that keep every column of both grids in sight at the screen's smallest size.
    TDBGrid1->setColumnWidth(0, 80);
    TDBGrid1->setColumnWidth(1, 180);
    TDBGrid1->setColumnWidth(2, 70);
    left->addWidget(TDBGrid1, 1);
    sides->addWidget(SSFrame1[1], 2);

    SSFrame1[2] = new QGroupBox(this);
    auto* right = new QVBoxLayout(SSFrame1[2]);
    right->addWidget(words(u"① まず左記部品名から部品を選択し次の文章を完成させて下さい。", SSFrame1[2]));
    for (int i = 0; i < 2; ++i) {
        SSPanel1[size_t(i)] = new QLabel(SSFrame1[2]);
        SSPanel1[size_t(i)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        SSPanel1[size_t(i)]->setFrameShape(QFrame::Panel);
        SSPanel1[size_t(i)]->setFrameShadow(QFrame::Sunken);
        SSPanel1[size_t(i)]->setMinimumWidth(150);
    }
    auto* line1 = new QHBoxLayout;
    line1->addWidget(words(u"交換部品入力で", SSFrame1[2]));
    line1->addWidget(SSPanel1[0], 1);
    line1->addWidget(words(u"が入力されたら", SSFrame1[2]));
    right->addLayout(line1);
    auto* line2 = new QHBoxLayout;
    line2->addWidget(words(u"記録簿の", SSFrame1[2]));
    line2->addWidget(SSPanel1[1]);
    // The entries are made in loadKind as the item text and its index; the text gets the room here
    // and the index a width of 0.
    CSComboBox2[1]->setColumnWidths({36, 0});
    line2->addWidget(CSComboBox2[1], 1);
    line2->addWidget(words(u"に", SSFrame1[2]));
    right->addLayout(line2);
    auto* line3 = new QHBoxLayout;
    line3->addWidget(words(u"記号", SSFrame1[2]));
    line3->addWidget(CSComboBox2[2]);
    line3->addWidget(words(u"を自動的にセットします。", SSFrame1[2]));
    line3->addStretch(1);
    right->addLayout(line3);
    right->addWidget(words(
        u"記録簿の複数の項目に記号をセットする場合は「登録」後、もう一度同じ部品を選択して", SSFrame1[2]));
    right->addWidget(words(u"記録簿の項目および記号を選択して下さい。", SSFrame1[2]));
    right->addWidget(words(
        u"② 既に設定してある内容を検索する場合には左記部品名から部品を選択するか、上の文章の", SSFrame1[2]));
    // The position is the case number in SSCommand1_Click. Button 4 has no caption and is known by
    // its picture from Form_Load and its tooltip.
    const char16_t* captions[7] = {u"選択", u"この関連付け設定を登録", u"検索", u"削除", u"", u" 印字",
                                   u" 終了"};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[size_t(i)] = b;
        focus->watch(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    SSCommand1[0]->setToolTip(
        QStringLiteral("下記【部品マスター】リストで選択された行の部品を関連付け部品として選択します。。"));
    SSCommand1[1]->setToolTip(QStringLiteral("下記に設定された内容を部品関連付けファイルに登録します。"));
    SSCommand1[2]->setToolTip(QStringLiteral("上記文章に設定された部品名または記録簿項目名を検索します。"));
    SSCommand1[4]->setToolTip(QStringLiteral("印刷プレビュー"));
    // Buttons 0 to 3 move into the two frames along with their layouts and are disabled with them
    // until a kind is chosen. Buttons 4 to 6 stay on the form.
    left->addWidget(SSCommand1[0]);
    auto* line4 = new QHBoxLayout;
    line4->addWidget(words(u"記録簿の項目を選択後", SSFrame1[2]));
    line4->addWidget(SSCommand1[2]);
    line4->addWidget(words(u"をクリックして下さい。", SSFrame1[2]));
    line4->addStretch(1);
    right->addLayout(line4);
    auto* line5 = new QHBoxLayout;
    line5->addWidget(words(
        u"③ 既に設定してある内容を削除する場合には下記設定内容リストから削除する項目を選択後", SSFrame1[2]));
    line5->addWidget(SSCommand1[3]);
    line5->addWidget(words(u"をクリックして下さい。", SSFrame1[2]));
    right->addLayout(line5);
    right->addWidget(SSCommand1[1]);
    TDBGrid2 =
        RowGrid_Make({QStringLiteral("部品コード"), QStringLiteral("部品名"), QStringLiteral("記録簿項目名"),
                      QStringLiteral("記号"), QStringLiteral("目視番号")},
                     SSFrame1[2], QStringLiteral("TDBGrid2"));
    TDBGrid2->setColumnWidth(0, 80);
    TDBGrid2->setColumnWidth(1, 140);
    TDBGrid2->setColumnWidth(2, 200);
    TDBGrid2->setColumnWidth(3, 40);
    TDBGrid2->setColumnWidth(4, 64);
    right->addWidget(TDBGrid2, 1);
    sides->addWidget(SSFrame1[2], 3);
    box->addLayout(sides, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    for (int i = 4; i <= 6; ++i)
        foot->addWidget(SSCommand1[size_t(i)]);
    box->addLayout(foot);

    // The position in this list is the number the sentence keeps as its mark: 0 for ×, 1 for the
    // second entry, 2 for Ｌ, and -1 for none. A new order would change what a chosen index means.
    CSComboBox2[2]->addEntries({QStringLiteral(" × (交換)"),
                                LinkMarkChar(1) + QStringLiteral(" (分解・交換)"),
                                QStringLiteral(" Ｌ  (給油(水))")});
    CSComboBox2[2]->setCurrentIndex(-1);
    // This signal comes from the clerk's choice and not from setCurrentIndex, so showSentence can
    // set the boxes without moving the focus. It also comes when the same entry is chosen again,
    // which reloads the kind.
    for (int i = 0; i < 3; ++i)
        connect(CSComboBox2[size_t(i)], &QComboBox::activated, this, [this, i] { CSComboBox2_Click(i); });
    // Here the change signal is needed, because loadKind selects the table by code and counts on
    // the parts being loaded by it.
    connect(CSComboBox1, &QComboBox::currentIndexChanged, this, [this] { CSComboBox1_Click(); });
    connect(TDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { pickPart(); });
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
    // The filter gives Enter its own meaning in the parts grid and in the search text.
    TDBGrid1->installEventFilter(this);
    imText1->installEventFilter(this);
    setMinimumSize(1000, 600);
}

// Uses category 0 and not snap_.place, so the path is available in Form_Activate, before a kind
// has been chosen.
QString BuhinDefForm::partsPath() const
{
    return PartLinks_Place(0).partsMaster;
}

void BuhinDefForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const std::pair<int, const char16_t*> pictures[] = {
        {4, u"印刷ﾌﾟﾚﾋﾞｭｰ.gif"}, {5, u"印刷.gif"}, {6, u"終了.gif"}};
    for (const auto& [i, file] : pictures)
        SSCommand1[size_t(i)]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QString::fromUtf16(file)))));
    // The combo gets the kinds in the order of snap_.kinds, since loadKind uses the chosen
    // position as an index into that list.
    snap_.kinds = LinkKinds_List(settings::prtIni().KirokuboVersion(), settings::prtIni().NirinLayoutExists);
    {
        QSignalBlocker block(CSComboBox2[0]);
        for (const LinkKind& k : snap_.kinds)
            CSComboBox2[0]->addItem(k.text);
        // Qt selects the first item added to an empty combo. The index is put back so that the
        // clerk has to choose a kind.
        CSComboBox2[0]->setCurrentIndex(-1);
    }
    snap_.first = true;
    show();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// The set-up runs once; a later activation only places the window. The preview is made before the
// parts tables are read, so it exists by the time the screen can be used.
void BuhinDefForm::Form_Activate()
{
    placeInArea(8);
    if (!snap_.first || closed_)
        return;
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &BuhinDefForm::Preview_PrevBtnClick);
    runState().WorkAbort = false;
    Label1_1->setText(kGuideList);
    imText1->setVisible(false);
    SSCommand2[1]->setVisible(false);
    const std::optional<QStringList> entries =
        PartLinkFlow_PartsTables(partsPath(), kCaption + QStringLiteral("(Form_Active)"));
    // No value means that the tables could not be read, and the screen ends. An empty list is a
    // different case and goes on.
    if (!entries) {
        closeScreen();
        return;
    }
    {
        QSignalBlocker block(CSComboBox1);
        CSComboBox1->addEntries(*entries);
        CSComboBox1->setCurrentIndex(-1);
    }
    // -1 stands for no parts table loaded, so the first selection always gets past the comparison
    // in CSComboBox1_Click.
    snap_.areaLast = -1;
    // Neither half can be used until loadKind has filled the items and the links; the kind list
    // gets the focus as the way in.
    SSFrame1[1]->setEnabled(false);
    SSFrame1[2]->setEnabled(false);
    CSComboBox2[0]->setFocus();
    snap_.first = false;
}

void BuhinDefForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // The preview is missing if the screen closes before its first activation has run.
    if (preview_)
        preview_->Close();
}

// Gives the grid row as an index into snap_.links, which showLinks keeps in the same order, or -1
// when no row is current.
int BuhinDefForm::currentLink() const
{
    const int r = TDBGrid2->currentRow();
    return r >= 0 && r < snap_.links.size() ? r : -1;
}

void BuhinDefForm::CSComboBox2_Click(int index)
{
    CSComboBox* list = CSComboBox2[size_t(index)];
    if (!list->isEnabled() || list->currentIndex() < 0)
        return;
    if (index == 0) {
        loadKind(list->currentIndex());
    } else if (index == 1) {
        // Another item starts a new search, so the button goes back from 次検索 to 検索 and the next
        // search does not continue the former one.
        snap_.searchNext = false;
        SSCommand1[2]->setText(kSearch);
        CSComboBox2[2]->setFocus();
    } else {
        SSCommand1[1]->setFocus();
    }
}

// Switches the screen to another record book. The sentence is cleared first, because its item
// index belongs to the former list. The category has to be set before the place and the items are
// read, as both depend on it.
void BuhinDefForm::loadKind(int position)
{
    if (position < 0 || position >= snap_.kinds.size())
        return;
    snap_.category = snap_.kinds[position].category;
    PartLink_ClearSentence(snap_);
    snap_.searchNext = false;
    snap_.kindText = snap_.kinds[position].text;
    snap_.place = PartLinks_Place(snap_.category);
    showSentence();
    SSPanel1[1]->setText(snap_.kindText);
    SSFrame1[1]->setEnabled(true);
    SSFrame1[2]->setEnabled(true);
    // The parts table is chosen only while none is; changing the kind later keeps the clerk's
    // table. A setting that is empty gives -1 and so leads to the first table.
    if (CSComboBox1->currentIndex() < 0 && CSComboBox1->count() > 0) {
        const QString wanted = settings::sysIni().key.S[settings::sysinit::kPartsMstTable];
        const int preset = wanted.isEmpty() ? -1 : CSComboBox1->findCode(wanted);
        // A 部品テーブル that names no table of the list (a record-book parts table) shows the first one.
        CSComboBox1->setCurrentIndex(preset >= 0 ? preset : 0);
        // The selection above ran CSComboBox1_Click before returning, and a failed reading of the
        // parts may have closed the screen.
        if (closed_)
            return;
    }
    const auto& p = settings::prtIni();
    snap_.bookItems =
        LinkItems_Read(settings::paths().DataDir, snap_.category, p.KirokuboVersion(), p.KirokuboKind());
    {
        QSignalBlocker block(CSComboBox2[1]);
        CSComboBox2[1]->clear();
        // Each entry is the text, a semicolon and its index, so the fourth item ends in ;3. The
        // sentence stores the combo's position, which is the same number.
        for (int i = 0; i < snap_.bookItems.size(); ++i)
            CSComboBox2[1]->addEntry(snap_.bookItems[i] + u';' + QString::number(i));
        CSComboBox2[1]->setCurrentIndex(-1);
    }
    PartLink_Reload(snap_, ports_);
    // The first link becomes the current one, and -1 is passed when there are none.
    showLinks(snap_.links.isEmpty() ? -1 : 0);
    TDBGrid1->setFocus();
}

// Shows snap_ in the widgets; collectSentence goes the other way. Setting the combos here does not
// run CSComboBox2_Click, which listens to the clerk's choices.
void BuhinDefForm::showSentence()
{
    SSPanel1[0]->setText(snap_.sentence.partName);
    CSComboBox2[1]->setCurrentIndex(snap_.sentence.item);
    CSComboBox2[2]->setCurrentIndex(snap_.sentence.mark);
    SSCommand1[2]->setText(snap_.searchNext ? kSearchNext : kSearch);
}

// Must run before register, search and delete, which see snap_ and not the widgets. The part is
// not collected, as pickPart has already put its code and name into the sentence.
void BuhinDefForm::collectSentence()
{
    snap_.sentence.item = CSComboBox2[1]->currentIndex();
    snap_.sentence.mark = CSComboBox2[2]->currentIndex();
    snap_.currentLink = currentLink();
}

void BuhinDefForm::showLinks(int current)
{
    // Rebuilding the grid raises no cell signals. Row i shows snap_.links[i], and a current index
    // outside the list sets no row.
    QSignalBlocker block(TDBGrid2);
    TDBGrid2->clearContents();
    TDBGrid2->setRowCount(int(snap_.links.size()));
    for (int i = 0; i < snap_.links.size(); ++i) {
        const LinkRow& r = snap_.links[i];
        const QString cells[5] = {r.link.code, r.link.name, r.itemName, r.markChar,
                                  QString::number(r.link.position)};
        for (int c = 0; c < 5; ++c)
            TDBGrid2->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    if (current >= 0 && current < snap_.links.size())
        TDBGrid2->setCurrentCell(current, 0);
}

void BuhinDefForm::CSComboBox1_Click()
{
    const int pos = CSComboBox1->currentIndex();
    if (pos < 0 || pos == snap_.areaLast || closed_)
        return;
    loadParts(QString());
    if (closed_)
        return;
    // Remembered only after a reading that worked. Choosing the same table again then returns
    // early and leaves a filtered list as it is.
    snap_.areaLast = pos;
    TDBGrid1->setFocus();
}

// Reads the parts of the chosen table, narrowed by the search text if there is one, into
// snap_.parts and then into the grid. pickPart relies on row i being parts[i], so the grid must
// not be sorted on its own. A failed reading closes the screen.
void BuhinDefForm::loadParts(const QString& nameContains)
{
    if (!PartLinkFlow_LoadParts(snap_, partsPath(), CSComboBox1->codeValue(), nameContains)) {
        closeScreen();
        return;
    }
    const QVector<MasterRow>& parts = snap_.parts;
    QSignalBlocker block(TDBGrid1);
    TDBGrid1->clearContents();
    TDBGrid1->setRowCount(int(parts.size()));
    for (int i = 0; i < parts.size(); ++i) {
        TDBGrid1->setItem(i, 0, new QTableWidgetItem(parts[i].code));
        TDBGrid1->setItem(i, 1, new QTableWidgetItem(parts[i].name));
        TDBGrid1->setItem(i, 2, new QTableWidgetItem(QString::number(parts[i].price)));
    }
    if (!parts.isEmpty())
        TDBGrid1->setCurrentCell(0, 0);
}

void BuhinDefForm::searchBox(bool open)
{
    snap_.searchOpen = open;
    SSCommand2[0]->setStyleSheet(open ? QStringLiteral("background-color: rgb(255, 128, 128);") : QString());
    Label1_1->setText(open ? QStringLiteral("次の文字列を含む部品名の検索を行ないます。") : kGuideClosed);
    imText1->setVisible(open);
    SSCommand2[1]->setVisible(open);
    if (open) {
        imText1->clear();
        imText1->setFocus();
        return;
    }
    // Closing the search brings back the list without a search text. It calls loadParts directly,
    // because CSComboBox1_Click would skip a table that has not changed.
    if (CSComboBox1->currentIndex() >= 0)
        loadParts(QString());
    TDBGrid1->setFocus();
}

void BuhinDefForm::SSCommand2_Click(int index)
{
    if (index == 0) {
        searchBox(!snap_.searchOpen);
        return;
    }
    // Starting a search with no text or no table does nothing and leaves the list as it stands.
    if (imText1->text().isEmpty() || CSComboBox1->currentIndex() < 0)
        return;
    loadParts(imText1->text());
    TDBGrid1->setFocus();
}

// Starts a new sentence from the current part, whether by button, double click or Enter. The mark
// goes back to none and the item too, unless the automatic search is on and finds one by the
// part's name. The focus then goes to the item box so that the clerk can confirm or choose it.
void BuhinDefForm::pickPart()
{
    const int row = TDBGrid1->currentRow();
    if (row < 0 || row >= snap_.parts.size())
        return;
    LinkSentence& in = snap_.sentence;
    in.partCode = snap_.parts[row].code;
    in.partName = snap_.parts[row].name.trimmed();
    in.item = SSCheck1->isChecked() ? LinkItem_AutoSearch(in.partName, snap_.bookItems) : -1;
    in.mark = -1;
    snap_.searchNext = false;
    showSentence();
    CSComboBox2[1]->setFocus();
}

void BuhinDefForm::SSCheck1_Click()
{
    // Hands the new setting to the flow; pickPart reads the box itself, so the change counts from
    // the next part picked.
    PartLinkFlow_AutoSearch(SSCheck1->isChecked());
}

void BuhinDefForm::SSCommand1_Click(int index)
{
    if (closed_)
        return;
    switch (index) {
    case 0:
        pickPart();
        break;
    case 1:
        collectSentence();
        end(PartLinkFlow_Register(snap_, ports_));
        break;
    case 2:
        collectSentence();
        // A search works on the links already in snap_ and gets no ports, unlike register and
        // delete.
        end(PartLinkFlow_Search(snap_));
        break;
    case 3:
        collectSentence();
        end(PartLinkFlow_Delete(snap_, ports_));
        break;
    case 4:
        // The flow decides whether the preview window is started, by calling the function passed
        // to it. An outcome from printing changes neither the sentence nor the links, so it ends
        // in endPrint.
        endPrint(PartLinkFlow_Preview(snap_, env::now().date(), [this] {
            return Preview_Start(*preview_, 15300, 10350, 90, LinkList_SelectPaper);
        }));
        break;
    case 5:
        endPrint(PartLinkFlow_Print(snap_, env::now().date()));
        break;
    case 6:
        // hasUnsavedEntries reports a chosen mark, so leaving with one depends on this answer.
        if (mayDropEntries())
            closeScreen();
        break;
    default:
        break;
    }
}

void BuhinDefForm::endPrint(const PartLinkOutcome& o)
{
    if (!applyOutcome(o.outcome))
        focusOn(o.focus);
}

// Brings a finished command back to the screen. A true result from applyOutcome stops here with
// the widgets untouched. Otherwise the links are rebuilt, or just the current row is moved, then
// the sentence is shown as the flow left it. The focus comes last, so that nothing above can take
// it away.
void BuhinDefForm::end(const PartLinkOutcome& o)
{
    if (applyOutcome(o.outcome))
        return;
    if (o.showLinks)
        showLinks(o.current);
    else if (o.moveTo)
        TDBGrid2->setCurrentCell(o.current, 0);
    showSentence();
    focusOn(o.focus);
}

void BuhinDefForm::focusOn(PartLinkFocus f)
{
    switch (f) {
    case PartLinkFocus::Kind:
        CSComboBox2[0]->setFocus();
        break;
    case PartLinkFocus::Parts:
        TDBGrid1->setFocus();
        break;
    case PartLinkFocus::Item:
        CSComboBox2[1]->setFocus();
        break;
    case PartLinkFocus::Mark:
        CSComboBox2[2]->setFocus();
        break;
    // The focus stays where it is.
    case PartLinkFocus::None:
        break;
    }
}

void BuhinDefForm::Preview_PrevBtnClick(int btnNo)
{
    // The page shown is kept in snap_.doc, so the function that prints one page needs no number
    // and ignores the one it gets. Printing the whole list takes the same path as the print
    // button.
    Preview_Button(
        *preview_, btnNo, snap_.doc.page, snap_.doc.pages.pageCount, LinkList_SelectPaper,
        [this](int) { LinkList_PrintPage(snap_.doc); }, [this] { SSCommand1_Click(5); });
}

bool BuhinDefForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Enter key and the one on the number pad count. Returning true ends the
        // event here, so the grid or the text box does not handle the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == TDBGrid1) {
                pickPart();
                return true;
            }
            if (watched == imText1) {
                SSCommand2[1]->setFocus();
                return true;
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

// A chosen mark is what counts as unsaved; a part or an item alone does not. Since pickPart sets
// the mark to none, picking a part leaves nothing to ask about.
bool BuhinDefForm::hasUnsavedEntries() const
{
    return !closed_ && CSComboBox2[2]->currentIndex() >= 0;
}

void BuhinDefForm::closeScreen()
{
    if (closed_)
        return;
    // Set before the closing is queued, so a second request is ignored and the handlers that test
    // it stop, while the running handler can still return before the screen goes.
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::masters
