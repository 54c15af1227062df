/*
 * Builds and runs four of the estimate screen's sub-windows: item registration, weight tax,
 * compulsory insurance and the discount worked out from a final amount. EstSubWindow_Open finds or
 * builds the window object and calls its open(), which resets the boxes and shows the frame. The
 * windows keep the line they were opened for, the rates and the premiums in the screen's shared
 * state, and their buttons write to the shared model through the estimate functions. A refused
 * entry leaves the window open with its boxes intact, while an accepted one hides it, except that
 * item registration stays open for the next item.
 */
#include "estimates/ui/EstSubWindows.h"

#include "base/messages.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/button_focus.h"
#include "estimates/est_item_entry.h"
#include "estimates/est_lookups.h"
#include "estimates/est_masters.h"
#include "estimates/ui/MitsumoriForm.h"
#include "estimates/ui/est_widget_helpers.h"
#include "lmstool/ui/box_entry.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::estimates
{

namespace
{

// The frame's body: a grid under its caption, and a row of buttons at the foot.
struct Body {
    QGridLayout* grid;
    QHBoxLayout* buttons;
};
// The frame must already have a QVBoxLayout, because the cast is not checked. The stretch between
// the two parts pushes the buttons to the foot however few rows the grid has.
Body body(QFrame* frame)
{
    auto* v = static_cast<QVBoxLayout*>(frame->layout());
    Body b{new QGridLayout, new QHBoxLayout};
    v->addLayout(b.grid);
    v->addStretch(1);
    v->addLayout(b.buttons);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Defaults suit a money box. A box for quantities changes the display format and the decimals
// afterwards.
ImNumber* number(QWidget* parent, const QString& name, double min, double max, const QString& unit)
{
    auto* n = new ImNumber(parent);
    n->setObjectName(name);
    n->setDisplayFormat(QStringLiteral("###,##0"));
    n->setRange(min, max);
    n->setCaption(unit);
    n->setValue(0);
    return n;
}

// A window of the screen: its frame and the buttons it adds to the screen's SSCommand3 array.
class Window : public QObject
{
public:
    // The form is the parent of this object, so the form deletes it, and windowOf finds it again
    // among the form's children. The frame is not created here: it is the form's Picture1 of the
    // same number, and that entry has to exist already.
    Window(MitsumoriForm& form, int n) : QObject(&form), form_(form), n_(n), frame_(form.Picture1[size_t(n)])
    {
        focus_ = new ButtonFocusColour(this);
        keys_ = new EnterKeys(this);
    }

protected:
    // Besides laying the button out, this enters it in the form's SSCommand3 at `index`. The
    // windows share that array, so each button needs an index of its own.
    QPushButton* addButton(Body& b, int index, const QString& caption, const QString& tip,
                           std::function<void()> click)
    {
        auto* button = new QPushButton(caption, frame_);
        button->setObjectName(QStringLiteral("SSCommand3_%1").arg(index));
        button->setToolTip(tip);
        form_.SSCommand3[size_t(index)] = button;
        focus_->watch(button);
        b.buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, std::move(click));
        return button;
    }
    void show(const QString& caption, int left, int top)
    {
        // SubWindow_Show gets no caption, so the text is put in the shared state before the call.
        form_.screen().windows.caption[size_t(n_)] = caption;
        form_.SubWindow_Show(n_, left, top);
        // A window placed for the original's wider screen is kept inside this one.
        const int room = form_.width() - frame_->width() - 4;
        // With a form 1,000 wide and a frame 400 wide, room is 596, and a frame placed at 700
        // moves left to 596. If the frame is wider than the form, room is negative and the frame
        // starts at 0. The vertical position is kept.
        if (frame_->x() > room)
            frame_->move(std::max(0, room), frame_->y());
    }
    void hide() { form_.SubWindow_Hide(n_); }
    EstScreen& s() { return form_.screen(); }
    // 登録 of the weight-tax and the insurance windows: the double-clicked expense line takes the amount.
    void registerLine(const ImNumber* amount)
    {
        // An empty box registers 0. The target line is windows.row, which open() must have set
        // before the button can be pressed.
        const QVariant v = amount->Value();
        // Refused past the printed digits (told): the window stays for another amount.
        if (!ExpenseLine_SetUntaxed(s().model, s().windows.row, v.isNull() ? 0 : int32_t(v.toDouble())))
            return;
        hide();
    }

    MitsumoriForm& form_;
    int n_;
    QFrame* frame_;
    ButtonFocusColour* focus_;
    EnterKeys* keys_;
};

// ---- 1: item registration

class ItemWindow : public Window
{
public:
    explicit ItemWindow(MitsumoriForm& form) : Window(form, WinItem)
    {
        Body b = body(frame_);
        name_ = new ImText(frame_);
        name_->setObjectName(QStringLiteral("ImText3_0"));
        amountLabel_ = label(frame_, QStringLiteral("Label3_2"), QStringLiteral("金額"));
        amount_ = number(frame_, QStringLiteral("ImNumber3_0"), 0, 999999, QStringLiteral("円"));
        qtyLabel_ = label(frame_, QStringLiteral("Label3_3"), QStringLiteral("数量"));
        qty_ = number(frame_, QStringLiteral("ImNumber3_1"), 0, 99.9, QString());
        qty_->setDisplayFormat(QStringLiteral("#0.0"));
        qty_->setInputDecimals(1);
        priceLabel_ = label(frame_, QStringLiteral("Label3_4"), QStringLiteral("単価"));
        price_ = number(frame_, QStringLiteral("ImNumber3_2"), 0, 999999, QStringLiteral("円"));
        check_ = new QCheckBox(QStringLiteral("非課税(消費税)"), frame_);
        check_->setObjectName(QStringLiteral("SSCheck3"));
        b.grid->addWidget(label(frame_, QStringLiteral("Label3_1"), QStringLiteral("項目名")), 0, 0);
        b.grid->addWidget(name_, 0, 1, 1, 3);
        b.grid->addWidget(amountLabel_, 1, 0);
        b.grid->addWidget(amount_, 1, 1);
        b.grid->addWidget(check_, 1, 2, 1, 2);
        b.grid->addWidget(qtyLabel_, 2, 0);
        b.grid->addWidget(qty_, 2, 1);
        b.grid->addWidget(priceLabel_, 2, 2);
        b.grid->addWidget(price_, 2, 3);
        add_ = addButton(
            b, 2, QStringLiteral("追加"),
            QStringLiteral("該当する項目に入力された項目を追加します。　同時に概算見積用マスターにも追加"
                           "登録されます。"),
            [this] { SSCommand3_2_Click(); });
        // EstItem_MayClose looks at what is still typed and can keep the window open.
        addButton(b, 3, QStringLiteral(" 終了"), QStringLiteral("項目登録処理を終了します。"), [this] {
            if (EstItem_MayClose(typed()))
                close();
        });
        keys_->watch(name_, [this] { amount_->setFocus(); });
        // Enter goes from the amount to the quantity and on to the price just for the
        // other-maintenance group; for the rest those two boxes are hidden, so it jumps to the add
        // button. The group is read at the key press, since one window serves several groups.
        keys_->watch(amount_,
                     [this] { (s().curGroup == GrpOther ? static_cast<QWidget*>(qty_) : add_)->setFocus(); });
        keys_->watch(qty_, [this] { price_->setFocus(); });
        keys_->watch(price_, [this] { add_->setFocus(); });
        keys_->watch(check_, [this] { add_->setFocus(); });
    }
    void open()
    {
        // The current group decides the caption, the labels, the limits and which boxes appear, so
        // it has to be set before the window opens.
        const EstItemPrep p = EstItem_Prepare(s().curGroup);
        show(p.caption, 2910, 2040);
        check_->setVisible(p.checkShown);
        check_->setChecked(p.nonTaxable);
        empty(p);
    }

private:
    // The boxes as the window opens, and again after an item is added, so that a second 追加 (or Enter on
    // it) adds nothing twice; the tick stays for the next item of the same kind.
    void empty(const EstItemPrep& p)
    {
        amountLabel_->setText(p.amountLabel);
        // The limits differ by group and replace the 0 to 999,999 given when the box was built.
        amount_->setRange(p.minAmount, p.maxAmount);
        amount_->setValue(0);
        for (QWidget* w : std::initializer_list<QWidget*>{qtyLabel_, qty_, priceLabel_, price_})
            w->setVisible(p.quantityShown);
        if (p.quantityShown) {
            qty_->setValue(0);
            price_->setValue(0);
        }
        name_->setText(QString());
        BoxEntry_Take(name_, p.nameBox);
        name_->setFocus();
    }
    // An empty box counts as 0.
    static double valueOf(const ImNumber* n)
    {
        const QVariant v = n->Value();
        return v.isNull() ? 0.0 : v.toDouble();
    }
    EstItemInput typed() const
    {
        EstItemInput in;
        in.name = name_->Text();
        in.amount = int32_t(valueOf(amount_));
        in.quantity = valueOf(qty_);
        in.price = int32_t(valueOf(price_));
        in.nonTaxable = check_->isChecked() ? int16_t(1) : int16_t(0);
        return in;
    }
    void SSCommand3_2_Click()
    {
        const EstItemInput in = typed();
        const int group = s().curGroup;
        // A result of 0 or more is the row of the new line; a negative one means the entry was
        // refused.
        const int n = EstItem_Register(s().model, group, in);
        // The screen is refreshed before the new row is selected below, so that the grid's model
        // can already know that row.
        form_.apply();
        // A refused entry is typed again where it was refused: the name, or else the amount.
        if (n < 0)
            (EstName_Normalize(in.name).isEmpty() ? static_cast<QWidget*>(name_) : amount_)->setFocus();
        if (n >= 0) {
            // Selects the new line in its group's grid and then clears the boxes. The name column
            // differs for the other-maintenance group.
            QTableView* t = form_.TDBGrid1[size_t(group)];
            t->setCurrentIndex(t->model()->index(n, group == GrpOther ? col::OName : col::Name));
            empty(EstItem_Prepare(group));
        }
    }
    void close()
    {
        hide();
        // The colour of the group button is reset while its index is still known; groupBtn then
        // becomes -1, meaning no button is chosen.
        if (s().groupBtn >= 0)
            s().groupColor[size_t(s().groupBtn)] = kButtonFace;
        s().groupBtn = -1;
        form_.apply();
    }

    ImText* name_;
    QLabel *amountLabel_, *qtyLabel_, *priceLabel_;
    ImNumber *amount_, *qty_, *price_;
    QCheckBox* check_;
    QPushButton* add_;
};

// ---- 2: weight tax

class WeightTaxWindow : public Window
{
public:
    explicit WeightTaxWindow(MitsumoriForm& form) : Window(form, WinWeightTax)
    {
        Body b = body(frame_);
        b.grid->addWidget(label(frame_, QStringLiteral("Label3_5"), QStringLiteral("自動車検査証の有効期間")),
                          0, 0, 1, 6);
        // Left to right: ３年, ２年, １年 (boxes 3, 2, 1).
        const std::array<const char16_t*, 3> captions{u"３年", u"２年", u"１年"};
        // Box i goes into grid column (3 - i) * 2 with its label to the right: box 3 in column 0,
        // box 2 in column 2, box 1 in column 4. The labels become Label3_6 to Label3_8 by 9 - i.
        for (int i = 3; i >= 1; --i) {
            auto* box = new ImText(frame_);
            box->setObjectName(QStringLiteral("ImText3_%1").arg(i));
            box->setReadOnly(true);
            box->setMaximumWidth(32);
            // The boxes are read-only text boxes used as tick boxes, so mouse presses are caught
            // by the event filter.
            box->installEventFilter(this);
            box_[size_t(i)] = box;
            boxLabel_[size_t(i)] = label(frame_, QStringLiteral("Label3_%1").arg(9 - i),
                                         QString::fromUtf16(captions[size_t(3 - i)]));
            b.grid->addWidget(box, 1, (3 - i) * 2);
            b.grid->addWidget(boxLabel_[size_t(i)], 1, (3 - i) * 2 + 1);
        }
        b.grid->addWidget(label(frame_, QStringLiteral("Label3_9"), QStringLiteral("納付税額")), 2, 0, 1, 2);
        amount_ = number(frame_, QStringLiteral("ImNumber3_3"), 0, 9999999, QStringLiteral("円"));
        b.grid->addWidget(amount_, 2, 2, 1, 4);
        register_ = addButton(b, 4, QStringLiteral("登録"),
                              QStringLiteral("上記自動車重量税額を見積書に登録します。"),
                              [this] { registerLine(amount_); });
        addButton(b, 5, QStringLiteral(" 中断"), QStringLiteral("自動車重量税算出処理を中断します。"),
                  [this] { hide(); });
    }
    void open(int row)
    {
        // Kept in the shared state, where registerLine reads it when the amount is registered.
        s().windows.row = row;
        show(QStringLiteral("　自動車重量税"), 2590, 5190);
        wt().vehicle = vehicle();
        // The steps depend on each other: the kind comes from the vehicle, the rates from the
        // kind's name, and the amount from all of them plus the period.
        wt().kind = WeightTax_Kind(wt().vehicle);
        // The one-year box is offered to every vehicle but a light one; marks of an earlier opening go.
        box_[1]->setVisible(!wt().kind.light);
        boxLabel_[1]->setVisible(!wt().kind.light);
        wt().period = wt().kind.period;
        mark();
        // A failed read was reported: only this window closes.
        const std::optional<WeightTaxRates> rates = WeightTaxFlow_Rates(wt().kind.kindName);
        if (!rates) {
            hide();
            return;
        }
        wt().rates = *rates;
        calc();
        register_->setFocus();
    }
    // Choosing period box i (1 to 3).
    void ImText3_Click(int i)
    {
        // A hidden box cannot be chosen, which keeps the one-year period away from light vehicles.
        // The visibility test also means that nothing happens while the window itself is hidden.
        if (i < 1 || i > 3 || !box_[size_t(i)]->isVisible())
            return;
        // Periods count from 0 and boxes from 1, so box 3 (３年) is period 2.
        wt().period = i - 1;
        mark();
        calc();
        register_->setFocus();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            for (int i = 1; i <= 3; ++i)
                if (watched == box_[size_t(i)]) {
                    // The press is consumed, so the text box does not handle it itself; all other
                    // events pass through.
                    ImText3_Click(i);
                    return true;
                }
        return false;
    }

private:
    EstWeightTaxWindow& wt() { return s().windows.weightTax; }
    WeightTaxVehicle vehicle()
    {
        // Gathers what the calculation needs from two records of the screen's vehicle: the class
        // and the weights from the model, the use and the record book from the vehicle.
        const EstVehicle& v = s().v;
        WeightTaxVehicle w;
        w.sizeClass = v.model.・種別;
        w.vehicleWeight = v.model.車両重量;
        w.gross1 = v.model.総重量1;
        w.gross2 = v.model.総重量2;
        w.jiji = v.vehicle.自事;
        w.use = v.vehicle.用途;
        w.recordBook = v.vehicle.記録簿;
        return w;
    }
    void mark()
    {
        // Rewrites all three boxes, so exactly one carries the mark whenever the period is 0 to 2.
        for (int i = 1; i <= 3; ++i)
            box_[size_t(i)]->setText(i == wt().period + 1 ? QStringLiteral("レ") : QStringLiteral(" "));
    }
    void calc() { amount_->setValue(WeightTax_Calc(wt().kind, wt().vehicle, wt().rates, wt().period)); }

    // Sized 4 so that the index equals the box number; element 0 stays null and is not used.
    std::array<ImText*, 4> box_{};
    std::array<QLabel*, 4> boxLabel_{};
    ImNumber* amount_;
    QPushButton* register_;
};

// ---- 3: compulsory insurance

class InsuranceWindow : public Window
{
public:
    explicit InsuranceWindow(MitsumoriForm& form) : Window(form, WinInsurance)
    {
        Body b = body(frame_);
        const std::array<const char16_t*, 3> labels{u"自動車の種別", u"保険の長さ", u"料金の種別"};
        for (int i = 0; i < 3; ++i) {
            auto* c = new CSComboBox(frame_);
            c->setObjectName(QStringLiteral("CSComboBox3_%1").arg(i));
            c->setOpenOnEntry(true);
            list_[size_t(i)] = c;
            b.grid->addWidget(label(frame_, QString(), QString::fromUtf16(labels[size_t(i)])), i, 0);
            b.grid->addWidget(c, i, 1);
            // Changes made by the code itself are kept out by loading_; without it they would look
            // like a user's choice and move the focus.
            connect(c, &QComboBox::currentIndexChanged, this, [this, i] {
                if (!loading_)
                    CSComboBox3_Change(i);
            });
        }
        list_[1]->setColumnWidths({0, 0, 10});
        list_[1]->addEntries(Premium_PeriodEntries());
        list_[2]->setColumnWidths({0, 10});
        list_[2]->addEntries(Premium_KindEntries());
        // The selections are cleared under the flag because the handler works with amount_ and
        // register_, which are built further down.
        loading_ = true;
        for (CSComboBox* c : list_)
            c->setCurrentIndex(-1);
        loading_ = false;
        b.grid->addWidget(label(frame_, QString(), QStringLiteral("保険金額")), 3, 0);
        amount_ = number(frame_, QStringLiteral("ImNumber3_4"), 0, 9999999, QStringLiteral("円"));
        b.grid->addWidget(amount_, 3, 1);
        register_ =
            addButton(b, 6, QStringLiteral("登録"), QStringLiteral("上記自賠責保険料を見積書に登録します。"),
                      [this] { registerLine(amount_); });
        addButton(b, 7, QStringLiteral("中断"), QStringLiteral("自賠責保険料算出処理を中断します。"),
                  [this] { hide(); });
    }
    void open(int row)
    {
        s().windows.row = row;
        show(QStringLiteral("　自賠責保険"), 2590, 5130);
        // The mainland is chosen at every opening, as a user's choice would be.
        loading_ = true;
        // Qt sends no signal when the index is already 0, as on a second opening, so the handler
        // is called by hand below. The flag prevents it from running twice when the index does
        // change.
        list_[2]->setCurrentIndex(0);
        loading_ = false;
        CSComboBox3_Change(2);
    }
    void CSComboBox3_Change(int i)
    {
        switch (i) {
        case 0:
            if (list_[0]->currentIndex() < 0)
                return;
            // Periods 0 to 6 have a premium to look up. With none chosen, or with entry 7, the
            // focus goes to the period list instead.
            if (periodIndex() < 0 || periodIndex() > 6) {
                list_[1]->setFocus();
                return;
            }
            lookup();
            register_->setFocus();
            return;
        case 1:
            // Entry 7 has no premium in the rows, so the amount is typed by hand.
            if (periodIndex() == 7) {
                amount_->setFocus();
                return;
            }
            // Both the period and the vehicle class are needed for a lookup. Until both are chosen
            // the amount is left as it is.
            if (periodIndex() < 0 || list_[0]->currentIndex() < 0)
                return;
            lookup();
            register_->setFocus();
            return;
        default:
            kindChosen();
            return;
        }
    }

private:
    int periodIndex() const { return list_[1]->currentIndex(); }
    void kindChosen()
    {
        const int kind = list_[2]->codeValue().toInt();
        const std::optional<QVector<PremiumRow>> rows = PremiumFlow_List(kind);
        // Without rows the window closes, and the premiums in the shared state stay as they were.
        if (!rows) {
            hide();
            return;
        }
        s().windows.premiums = *rows;
        // Clearing the list loses the chosen class, so its code is remembered and set again after
        // the refill. Changing the island kind can then update the amount without choosing the
        // class anew.
        const QString remembered = list_[0]->codeValue();
        // Clearing and refilling change the current index; the flag stops those changes from
        // starting lookups on a half-filled list.
        loading_ = true;
        list_[0]->clear();
        for (const PremiumRow& r : s().windows.premiums)
            list_[0]->addEntry(r.vehicleClass);
        list_[0]->setCodeValue(remembered);
        loading_ = false;
        if (list_[0]->currentIndex() >= 0 && periodIndex() >= 0 && periodIndex() <= 6)
            lookup();
        list_[0]->setFocus();
    }
    void lookup()
    {
        // Works on the rows already held in the shared state, so changing the class or the period
        // does not fetch the list again.
        amount_->setValue(Premium_Lookup(s().windows.premiums, list_[0]->codeValue(), periodIndex()));
    }

    std::array<CSComboBox*, 3> list_{};
    ImNumber* amount_;
    QPushButton* register_;
    bool loading_ = false;
};

// ---- 5: discount from a final amount

class DiscountWindow : public Window
{
public:
    explicit DiscountWindow(MitsumoriForm& form) : Window(form, WinDiscount)
    {
        Body b = body(frame_);
        auto* hint = label(
            frame_, QString(),
            QStringLiteral("最終概算見積金額を元に値引き額を算出します。\n最終概算見積金額を入力し「Enter」"
                           "キーを押してください。\n中止する場合は中断ボタンをクリックしてください。"));
        hint->setWordWrap(true);
        b.grid->addWidget(hint, 0, 0, 1, 2);
        b.grid->addWidget(label(frame_, QString(), QStringLiteral("最終概算見積金額")), 1, 0);
        // Unlike the other amount boxes, this one takes negative values, down to -99,999,999.
        final_ = number(frame_, QStringLiteral("ImNumber3_5"), -99999999, 99999999, QStringLiteral("円"));
        b.grid->addWidget(final_, 1, 1);
        addButton(b, 10, QStringLiteral(" 中断"), QStringLiteral("値引き額計算処理を中断します。"),
                  [this] { hide(); });
        keys_->watch(final_, [this] { ImNumber3_5_Enter(); });
    }
    void open(int row)
    {
        // The discount line that is to take the result; the Enter handler passes it on.
        s().windows.row = row;
        show(QStringLiteral("　値引き額計算"), 8700, 2100);
        final_->setValue(0);
        final_->setFocus();
    }
    void ImNumber3_5_Enter()
    {
        const QVariant v = final_->Value();
        // An empty box is passed on as no value, not as 0, so DiscountFlow_Enter can tell the two
        // apart. When it returns false, the window stays and the focus goes back to the box.
        if (!DiscountFlow_Enter(s().model, s().windows.row,
                                v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()))) {
            final_->setFocus();
            return;
        }
        hide();
    }

private:
    ImNumber* final_;
};

// The screen's window of that kind, built the first time it opens.
template <typename W> W& windowOf(MitsumoriForm& form)
{
    // dynamic_cast is needed because these classes have no Q_OBJECT macro, so qobject_cast could
    // not tell them apart. A window found here still holds its widgets from last time, which is
    // why each open() has to reset what must not carry over.
    for (QObject* child : form.children())
        if (auto* w = dynamic_cast<W*>(child))
            return *w;
    // Not a leak: the constructor makes the form the parent, which deletes the window with itself.
    return *new W(form);
}

} // namespace

bool EstSubWindow_Open(MitsumoriForm& form, int window, int row)
{
    // Item registration ignores `row`, as it works on the current group and not on a line. A
    // window number without a case gives false, which tells the caller that nothing was opened.
    switch (window) {
    case WinItem:
        windowOf<ItemWindow>(form).open();
        return true;
    case WinWeightTax:
        windowOf<WeightTaxWindow>(form).open(row);
        return true;
    case WinInsurance:
        windowOf<InsuranceWindow>(form).open(row);
        return true;
    case WinDiscount:
        windowOf<DiscountWindow>(form).open(row);
        return true;
    default:
        return false;
    }
}

} // namespace lm::estimates
