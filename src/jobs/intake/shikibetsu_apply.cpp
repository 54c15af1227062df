#include "jobs/intake/shikibetsu_apply.h"

#include "base/messages.h"
#include "jobs/intake/field_rules.h"
#include "jobs/intake/weight_rules.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "vehicle/capacity.h"

namespace lm
{

namespace
{

const QString NoPlates = QStringLiteral("中古新規");

// One chain of rule applications started by one screen change.
class Chain
{
public:
    Chain(IdentFields& f, const IdentContext& ctx) : f_(f), ctx_(ctx) {}

    void apply(ShikibetsuTrigger trigger)
    {
        for (int key : Shikibetsu_KeysFor(trigger, f_.office))
            match(key);
    }
    void shubetsuChanged()
    {
        effects_.shubetsuCode = vb::ValInt(f_.shubetsu.tag.left(5)).value_or(0);
        apply(ShikibetsuTrigger::Shubetsu);
    }
    IdentEffects effects() const { return effects_; }

private:
    // Writes of a field run its change rule, which may write again; a rule set that writes back and
    // forth stops here instead of recursing without end.
    static constexpr int MaxDepth = 32;

    ShikibetsuSnapshot snapshot() const
    {
        ShikibetsuSnapshot s;
        s.classNo = f_.classNo;
        s.kana = f_.kana;
        s.shubetsu = f_.shubetsu.text;
        s.yoto = f_.yoto.text;
        s.jiji = f_.jiji.text;
        s.capacity = f_.capacity;
        s.maxLoad = f_.maxLoad;
        s.maxLoadBracketed = f_.maxLoadBracketed;
        s.gross = f_.gross;
        s.grossBracketed = f_.grossBracketed;
        s.shapeKind = f_.shapeKind;
        return s;
    }

    void match(int key)
    {
        // The fill made while the screen opens derives nothing.
        if (ctx_.firstActivate || depth_ >= MaxDepth)
            return;
        ++depth_;
        const ShikibetsuOutcome out = Shikibetsu_Match(key, ctx_.rules[key], snapshot());
        if (!out.capacityMessage.isEmpty())
            effects_.capacityMessages << out.capacityMessage;
        if (out.code)
            set(out.field, *out.code);
        else if (out.applyBodyShapeRule)
            bodyShapeRule();
        --depth_;
    }

    void set(ShikibetsuField field, int code)
    {
        switch (field) {
        case ShikibetsuField::Jiji:
            if (f_.jiji.enabled)
                setCode(f_.jiji, QStringLiteral("自事"), code, [this] { apply(ShikibetsuTrigger::Jiji); });
            break;
        case ShikibetsuField::Yoto:
            if (f_.yoto.enabled)
                setCode(f_.yoto, QStringLiteral("用途"), code, [this] { apply(ShikibetsuTrigger::Yoto); });
            break;
        case ShikibetsuField::Shubetsu:
            if (f_.shubetsu.enabled)
                setCode(f_.shubetsu, QStringLiteral("種別"), code, [this] { shubetsuChanged(); });
            break;
        case ShikibetsuField::RecordBook:
            // Written in every mode: the number change takes its code for the vehicle-kind bits.
            setCode(f_.recordBook, ctx_.recordBookList, code, [] {});
            break;
        case ShikibetsuField::None:
            break;
        }
    }

    // The code's entry into the field: Tag first, then Text; the change rule runs only when the text
    // really changes. A code the table lacks leaves the field as it was.
    void setCode(IdentCodeField& field, const QString& kind, int code, const std::function<void()>& changed)
    {
        if (!ctx_.lookup)
            return;
        const auto entry = ctx_.lookup(kind, code);
        if (!entry)
            return;
        field.tag = entry->first;
        if (field.text == entry->second)
            return;
        field.text = entry->second;
        changed();
    }

    // No record-book rule matched a trailer or motorcycle: their body shape gives the record book.
    void bodyShapeRule()
    {
        BodyShapeInput in;
        in.shapeKind = f_.shapeKind;
        in.kirokuboVersion = ctx_.kirokuboVersion;
        in.newInput = ctx_.newInput;
        in.formMode = ctx_.formMode;
        in.recordBookText = f_.recordBook.text;
        in.yotoText = f_.yoto.text;
        const BodyShapeOutcome out = BodyShape_Rule(in);
        if (out.yotoCode)
            setCode(f_.yoto, QStringLiteral("用途"), *out.yotoCode,
                    [this] { apply(ShikibetsuTrigger::Yoto); });
        if (out.recordBookCode)
            setCode(f_.recordBook, ctx_.recordBookList, *out.recordBookCode, [] {});
    }

    IdentFields& f_;
    const IdentContext& ctx_;
    IdentEffects effects_;
    int depth_ = 0;
};

} // namespace

IdentEffects Ident_Run(IdentFields& f, const IdentContext& ctx, ShikibetsuTrigger trigger)
{
    Chain chain(f, ctx);
    if (trigger == ShikibetsuTrigger::Shubetsu)
        chain.shubetsuChanged();
    else
        chain.apply(trigger);
    return chain.effects();
}

void Ident_OfficeChanged(IdentFields& f)
{
    f.classNoReadOnly = false;
    f.kanaReadOnly = false;
    if (f.office == NoPlates) {
        // Emptying them applies no rule: the office is 中古新規.
        f.classNo.clear();
        f.kana.clear();
        f.classNoReadOnly = true;
        f.kanaReadOnly = true;
    }
}

namespace
{

IdentCodeField codeField(const intake::TextField& t)
{
    return {t.Text, t.Tag, t.Enabled};
}

void storeCodeField(const IdentCodeField& f, intake::TextField& t)
{
    t.Text = f.text;
    t.Tag = f.tag;
}

} // namespace

IdentFields Ident_Fields(const intake::DoitSnapshot& snap)
{
    const intake::DoitFields& d = snap.f;
    IdentFields f;
    f.office = d.imText1[0].Text;
    f.classNo = d.imText1[1].Text;
    f.kana = d.imText1[2].Text;
    f.shubetsu = codeField(d.imText1[4]);
    f.yoto = codeField(d.imText1[5]);
    f.jiji = codeField(d.imText1[6]);
    f.recordBook = codeField(d.imText2[3]);
    f.capacity = d.ImText3.Text;
    // Number fields always hold a value (0 when nothing is entered); a weight the car model does not know
    // shows empty and holds its field's maximum only to be stored so: to the rules it is nothing entered.
    const auto weight = [&d](int index) {
        return QString::number(intake::NumberField_AnyUnknown(d, {index}) ? 0
                                                                          : d.ImNumber1[size_t(index)].Value);
    };
    f.maxLoad = weight(2);
    f.maxLoadBracketed = weight(3);
    f.gross = weight(5);
    f.grossBracketed = weight(6);
    f.shapeKind = snap.s.ShapeKind;
    return f;
}

void Ident_Store(const IdentFields& f, intake::DoitSnapshot& snap)
{
    intake::DoitFields& d = snap.f;
    d.imText1[1].Text = f.classNo;
    d.imText1[2].Text = f.kana;
    storeCodeField(f.shubetsu, d.imText1[4]);
    storeCodeField(f.yoto, d.imText1[5]);
    storeCodeField(f.jiji, d.imText1[6]);
    storeCodeField(f.recordBook, d.imText2[3]);
}

IdentContext Ident_Context(const intake::DoitSnapshot& snap)
{
    IdentContext ctx;
    ctx.rules = settings::shikibetsuIni().ShikibetsuRules;
    ctx.recordBookList = snap.s.KirokuboKindList;
    ctx.firstActivate = snap.s.FirstActivate != 0;
    ctx.kirokuboVersion = settings::prtIni().KirokuboVersion();
    ctx.newInput = snap.s.NewInput != 0;
    ctx.formMode = snap.s.FormMode;
    ctx.lookup = &Ident_CodeListLookup;
    return ctx;
}

IdentEffects Shikibetsu_Apply(intake::DoitSnapshot& snap, ShikibetsuTrigger trigger)
{
    IdentFields f = Ident_Fields(snap);
    const IdentContext ctx = Ident_Context(snap);
    const IdentEffects effects = Ident_Run(f, ctx, trigger);
    Ident_Store(f, snap);
    return effects;
}

std::optional<std::pair<QString, QString>> Ident_CodeListLookup(const QString& kind, int code)
{
    for (const CodeEntry& e : CodeList_Entries(kind, true)) {
        QVariant c;
        int number = 0;
        CodeText_Cut(kind, e.codeText, CodeList_WorkCodeDigits(), c, number);
        if (c.toInt() == code)
            return std::make_pair(e.codeText, e.name);
    }
    return std::nullopt;
}

void IdentEffects_Tell(const IdentEffects& effects)
{
    for (const QString& m : effects.capacityMessages)
        Msg_Critical(m, capacityMessageTitle());
}

} // namespace lm
