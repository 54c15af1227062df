// Inside the vb namespace Val is written without its namespace.
namespace vb
{
int inside(const QString& t)
{
    return int32_t(Val(t));
}
} // namespace vb
