// The set-pattern screen's controls: the tab of each list and the screen's frames.
#include "masters/ui/SetMstForm.h"
#include "masters/ui/set_mst_form_parts.h"

#include "controls/CSComboBox.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "lmstool/ui/ItemPopup.h"
#include "masters/ui/row_grid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lm::masters
{

// Builds the tab for works (kind 0) or parts (kind 1) and fills that kind's slots in the control
// arrays. Both tabs share this code, so a change to one list's layout reaches the other unless it
// tests kind.
QWidget* SetMstForm::listTab(int kind)
{
    auto* tab = new QWidget(this);
    auto* row = new QHBoxLayout(tab);
    auto* chosen = new QGroupBox(
        kind == 0 ? QStringLiteral("【 選択された作業 】") : QStringLiteral("【 選択された部品 】"), tab);
    auto* cl = new QVBoxLayout(chosen);
    QStringList heads{QStringLiteral("番号"), QStringLiteral("ｺｰﾄﾞ"),
                      kind == 0 ? QStringLiteral("作業名") : QStringLiteral("部品名")};
    // Only parts carry a quantity. It becomes column 3, which showList fills and the double-click
    // below tests for.
    if (kind == 1)
        heads << QStringLiteral("数量");
    TDBGrid1[size_t(kind)] = RowGrid_Make(heads, chosen, QStringLiteral("TDBGrid1_%1").arg(kind));
    // The parts list keeps its quantity column in sight at the screen's smallest size.
    TDBGrid1[size_t(kind)]->setColumnWidth(0, 44);
    TDBGrid1[size_t(kind)]->setColumnWidth(1, 130);
    TDBGrid1[size_t(kind)]->setColumnWidth(2, kind == 0 ? 220 : 160);
    if (kind == 1)
        TDBGrid1[size_t(kind)]->setColumnWidth(3, 56);
    cl->addWidget(TDBGrid1[size_t(kind)]);
    row->addWidget(chosen, 1);
    auto* buttons = new QVBoxLayout;
    auto* focus = new ButtonFocusColour(this);
    for (int b = 0; b < 2; ++b) {
        // Buttons are numbered in pairs, 0 and 1 for works, 2 and 3 for parts. The add button for
        // parts is 2 * 1 + 1 = 3, and SSCommand3_Click gets kind 1 back from 3 / 2 and "add" from
        // 3 % 2.
        const int index = 2 * kind + b;
        auto* button = new QPushButton(b == 0 ? QStringLiteral("削除 ->>") : QStringLiteral("<<- 追加"), tab);
        button->setObjectName(QStringLiteral("SSCommand3_%1").arg(index));
        SSCommand3[size_t(index)] = button;
        focus->watch(button);
        buttons->addWidget(button);
        // The index is captured by value, because the loop's variable is gone by the time the
        // button is clicked.
        connect(button, &QPushButton::clicked, this, [this, index] { SSCommand3_Click(index); });
    }
    SSCommand3[size_t(2 * kind)]->setToolTip(
        kind == 0 ? QStringLiteral("下記【選択された作業】リストで選択された行の作業を削除します。")
                  : QStringLiteral("下記【選択された部品】リストで選択された行の部品を削除します。"));
    SSCommand3[size_t(2 * kind + 1)]->setToolTip(
        kind == 0 ? QStringLiteral(
                        "下記【作業マスター】リストで選択された行の作業を【選択された作業】に追加します。")
                  : QStringLiteral(
                        "下記【部品マスター】リストで選択された行の部品を【選択された部品】に追加します。"));
    buttons->addStretch(1);
    row->addLayout(buttons);
    auto* master = new QGroupBox(
        kind == 0 ? QStringLiteral("【 作業マスター 】") : QStringLiteral("【 部品マスター 】"), tab);
    auto* ml = new QVBoxLayout(master);
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(new QLabel(kind == 0 ? QStringLiteral("部位") : QStringLiteral("種類"), master));
    CSComboBox3[size_t(kind)] = new CSComboBox(master);
    CSComboBox3[size_t(kind)]->setObjectName(QStringLiteral("CSComboBox3_%1").arg(kind));
    CSComboBox3[size_t(kind)]->setColumnWidths({0, 30});
    chooser->addWidget(CSComboBox3[size_t(kind)], 1);
    // Both search buttons are made here but placed apart: the first beside the chooser, where it
    // stays in sight, the second inside the search row that the first one opens.
    for (int b = 0; b < 2; ++b) {
        const int index = 2 * kind + b;
        auto* button = new QPushButton(b == 0 ? QStringLiteral("検索") : QStringLiteral("サーチ"), master);
        button->setObjectName(QStringLiteral("SSCommand4_%1").arg(index));
        SSCommand4[size_t(index)] = button;
        connect(button, &QPushButton::clicked, this, [this, index] { SSCommand4_Click(index); });
    }
    SSCommand4[size_t(2 * kind)]->setToolTip(
        kind == 0 ? QStringLiteral("作業指示名検索文字列入力ボックスが表示されます。")
                  : QStringLiteral("部品名検索文字列入力ボックスが表示されます。"));
    SSCommand4[size_t(2 * kind + 1)]->setToolTip(
        kind == 0 ? QStringLiteral("入力された文字列が含まれる作業指示名の検索を開始します。")
                  : QStringLiteral("入力された文字列が含まれる部品名の検索を開始します。"));
    // The button that opens the search row is not watched, since SSCommand4_Click paints it to
    // show whether the row is open.
    focus->watch(SSCommand4[size_t(2 * kind + 1)]);
    chooser->addWidget(SSCommand4[size_t(2 * kind)]);
    ml->addLayout(chooser);
    auto* search = new QHBoxLayout;
    searchText[size_t(kind)] = new ImText(master);
    // Numbered from 1, as imText1_0 is the pattern's name box: works get imText1_1 and parts
    // imText1_2.
    searchText[size_t(kind)]->setObjectName(QStringLiteral("imText1_%1").arg(kind + 1));
    searchText[size_t(kind)]->setToolTip(QStringLiteral("検索する文字列を入力します。"));
    search->addWidget(new QLabel(kind == 0 ? QStringLiteral("次の文字列を含む指示を検索します。")
                                           : QStringLiteral("次の文字列を含む部品を検索します。"),
                                 master));
    search->addWidget(searchText[size_t(kind)], 1);
    // Enter in the search text searches as サーチ does.
    connect(searchText[size_t(kind)], &QLineEdit::returnPressed, this,
            [this, kind] { SSCommand4_Click(2 * kind + 1); });
    search->addWidget(SSCommand4[size_t(2 * kind + 1)]);
    QWidget* box = searchBox[size_t(kind)] = new QWidget(master);
    box->setObjectName(QStringLiteral("SSFrame1_%1").arg(8 + kind));
    // Setting the layout makes the label, the text box and the button children of this box, so
    // showing or hiding the box takes all three with it.
    box->setLayout(search);
    box->setVisible(false);
    ml->addWidget(box);
    TDBGrid2[size_t(kind)] = RowGrid_Make(
        {QStringLiteral("コード"), kind == 0 ? QStringLiteral("作業名") : QStringLiteral("部品名")}, master,
        QStringLiteral("TDBGrid2_%1").arg(kind));
    TDBGrid2[size_t(kind)]->setColumnWidth(1, 260);
    ml->addWidget(TDBGrid2[size_t(kind)], 1);
    row->addWidget(master, 1);
    // This signal also comes when code changes the position, so code that refills or resets the
    // chooser has to block it unless a load is wanted.
    connect(CSComboBox3[size_t(kind)], &QComboBox::currentIndexChanged, this,
            [this, kind] { CSComboBox3_Click(kind); });
    for (QTableWidget* g : {TDBGrid1[size_t(kind)], TDBGrid2[size_t(kind)]}) {
        // In a Qt table the viewport, not the table itself, receives the mouse and drop events,
        // and eventFilter compares against the viewport for that reason.
        g->viewport()->installEventFilter(this);
        g->viewport()->setAcceptDrops(true);
    }
    if (kind == 1)
        connect(TDBGrid1[1], &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
            // A double-click opens the quantity dialog in the quantity column only.
            if (column == 3)
                quantityClick(row);
        });
    return tab;
}

// Runs from the constructor, before any settings or data are read. The handlers of the category,
// choice, name and tab controls are connected at the end, so filling these controls here does not
// set off a handler while others are still missing.
void SetMstForm::build()
{
    auto* box = new QVBoxLayout(this);
    auto* head = new QGroupBox(QStringLiteral("【 パターン名称 】"), this);
    auto* hl = new QHBoxLayout(head);
    CSComboBox1 = new CSComboBox(head);
    CSComboBox1->setObjectName(QStringLiteral("CSComboBox1"));
    CSComboBox1->setColumnWidths({0, 0, 20});
    hl->addWidget(CSComboBox1);
    LvChoice1 = new LvChoice(head);
    LvChoice1->setObjectName(QStringLiteral("LvChoice1"));
    // The values "0" for new and "1" for existing are compared as text throughout the screen, so
    // they must not change here alone.
    LvChoice1->setContents(QStringLiteral("0;新規\r\n1;修正/削除"));
    hl->addWidget(LvChoice1);
    imText1_0 = new ImText(head);
    imText1_0->setObjectName(QStringLiteral("imText1_0"));
    hl->addWidget(imText1_0, 1);
    CSComboBox2 = new CSComboBox(head);
    CSComboBox2->setObjectName(QStringLiteral("CSComboBox2"));
    // The list and the name box take turns in the same place; the new-or-existing choice decides
    // which one is visible.
    CSComboBox2->setVisible(false);
    hl->addWidget(CSComboBox2, 1);
    const char16_t* captions[3] = {u"登録", u"削除", u"終了"};
    const char16_t* tips[3] = {u"セットマスターを登録します。", u"選択されたセットマスターを削除します。",
                               u"セットマスター保守を終了します。"};
    auto* focus = new ButtonFocusColour(this);
    // The position is the command number that SSCommand1_Click acts on: 0 registers, 1 deletes, 2
    // closes.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), head);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand1[size_t(i)] = b;
        focus->watch(b);
        hl->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    box->addWidget(head);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int i = 0; i < 4; ++i) {
        // Made without a parent; the scroll area or the frame that takes the picture in below
        // becomes its owner.
        Picture[size_t(i)] = new QLabel;
        Picture[size_t(i)]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        Picture[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // One select-all button for each hotspot group, numbered like the pictures. Their parent is
    // the screen only until the layouts below move them to their pages.
    for (int g = 0; g < 4; ++g) {
        auto* b = new QPushButton(QStringLiteral("全選択"), this);
        b->setObjectName(QStringLiteral("SSCommand2_%1").arg(g));
        SSCommand2[size_t(g)] = b;
        setmst::paint(b, setmst::kYellow);
        focus->watch(b);
        connect(b, &QPushButton::clicked, this, [this, g] { SSCommand2_Click(g); });
    }
    auto* accept = new QWidget;
    auto* al = new QVBoxLayout(accept);
    auto* scroll = new QScrollArea(accept);
    // This area is not resizable, so the picture keeps its own size and scroll bars appear when
    // the page is smaller.
    scroll->setWidget(Picture[0]);
    al->addWidget(scroll, 1);
    al->addWidget(SSCommand2[0], 0, Qt::AlignLeft);
    SSTab1->addTab(accept, QStringLiteral("受入目視"));
    auto* inspections = new QWidget;
    auto* il = new QHBoxLayout(inspections);
    const char16_t* frames[3] = {u"シビアコンディション", u"完検目視", u"OBD診断"};
    // Group 0 is on the first tab, so frame f holds picture and button f + 1: the OBD frame, f =
    // 2, gets Picture[3] and SSCommand2[3].
    for (int f = 0; f < 3; ++f) {
        SSFrame2[size_t(f)] = new QGroupBox(QString::fromUtf16(frames[f]), inspections);
        auto* fl = new QVBoxLayout(SSFrame2[size_t(f)]);
        fl->addWidget(Picture[size_t(f + 1)], 1);
        fl->addWidget(SSCommand2[size_t(f + 1)], 0, Qt::AlignLeft);
        il->addWidget(SSFrame2[size_t(f)]);
    }
    auto* inspectionScroll = new QScrollArea;
    inspectionScroll->setWidget(inspections);
    // Here the page stretches with the tab instead, and scrolls only when the three frames no
    // longer fit.
    inspectionScroll->setWidgetResizable(true);
    SSTab1->addTab(inspectionScroll, QStringLiteral("ｼﾋﾞｱｺﾝﾃﾞｨｼｮﾝ/完検目視"));
    // The order of the tabs is relied on elsewhere: 0 and 1 hold the pictures, 2 the works, 3 the
    // parts. Form_Activate hides 2 and 3 by number, and registerPattern jumps to 3.
    SSTab1->addTab(listTab(0), QStringLiteral("作業指示"));
    SSTab1->addTab(listTab(1), QStringLiteral("交換部品"));
    box->addWidget(SSTab1, 1);
    // The marks stand in a row of the screen under the tabs, over no part of the pictures; the row keeps
    // its room while the lists' tabs hide them.
    MarkPalette = new ItemPopup(this, ItemPopup::Docked::InRow);
    MarkPalette->setObjectName(QStringLiteral("MarkPalette"));
    MarkPalette->hide();
    box->addWidget(MarkPalette);

    // Sent for changes made by code as well, which Form_Activate uses to load the first category.
    connect(CSComboBox1, &QComboBox::currentIndexChanged, this, [this] { CSComboBox1_Click(); });
    connect(LvChoice1, &LvChoice::Change, this, [this] { LvChoice1_Click(); });
    // Sent for the clerk's own choice only, so filling the pattern list or clearing its selection
    // loads no pattern.
    connect(CSComboBox2, &QComboBox::activated, this, [this] { CSComboBox2_Click(); });
    connect(imText1_0, &ImText::Change, this, [this] {
        // Only a new pattern's button follows the typed name; for an existing one
        // CSComboBox2_Click turns the button on after the load.
        if (LvChoice1->Value() == QStringLiteral("0"))
            SSCommand1[0]->setEnabled(!imText1_0->text().isEmpty());
    });
    // Enter moves on to the register button without pressing it; with an empty name it does
    // nothing.
    connect(imText1_0, &QLineEdit::returnPressed, this, [this] {
        if (!imText1_0->text().isEmpty()) {
            SSCommand1[0]->setEnabled(true);
            SSCommand1[0]->setFocus();
        }
    });
    // Connected after the tabs are added, because adding the first one already changes the current
    // tab.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!MarkPalette)
            return;
        if (tab <= 1)
            MarkPalette->Popup_Show();
        else
            MarkPalette->Popup_Hide();
    });
    setMinimumSize(1000, 600);
}

} // namespace lm::masters
