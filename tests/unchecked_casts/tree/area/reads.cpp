// A file of casts the check lists, and look-alikes it does not.
#include "platform/vb/vb.h"

int a(const QString& t)
{
    return int(vb::Val(t));
}
qint64 b(const QString& t)
{
    return qint64(vb::Val(t));
}
int c(const QString& t)
{
    // The argument holds a call of its own, so the brackets nest inside the cast.
    return static_cast<int>(vb::Val(t.left(5)));
}
int d(const QString& t)
{
    // A C-style cast with no brackets around the call, unlike the one in m.
    return (int)vb::Val(t);
}
uint8_t e(const QString& t)
{
    return uint8_t(vb::Val(t));
}
int f(const QString& t)
{
    // Not a cast in form, but the double becomes an int with no range check all the same.
    return qRound(vb::Val(t));
}
long g(const QString& t)
{
    return std::lround(vb::Val(t));
}
unsigned long long h(const QString& t)
{
    return static_cast<unsigned long long>(vb::Val(t));
}
qint64 k(const QVariant& v)
{
    // The number comes from CDbl of a QVariant here, not from Val of a text.
    return qint64(vb::CDbl(v));
}
short m(const QString& t)
{
    return (short)(vb::Val(t));
}
// int(vb::Val(t)) in a comment is no cast
const char* s = "int(vb::Val(t))";
int ok1(const QString& t)
{
    return vb::ValInt(t).value_or(0);
}
int ok2(const QString& t)
{
    // The cast takes the result of WholeIn with the bounds 0 and 99, not a bare Val.
    return int(vb::WholeIn(t, 0, 99).value_or(0));
}
int ok3(const QString& t)
{
    return vb::CLng(vb::Val(t));
}
double ok4(const QString& t)
{
    // The target is double, so nothing is narrowed to a whole number.
    return double(vb::Val(t));
}
int ok5(const Row& r)
{
    // Val is a member of r here, not the function of the vb namespace.
    return int(r.Val(3));
}
int ok6(const QString& t)
{
    return int(other::Val(t));
}
