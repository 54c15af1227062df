/*
 * Compares the trimmed number with its filtered form, so one character changed by the filter
 * refuses the whole number.
 */
#include "base/ejibai_files.h"

#include "base/text_helpers.h"
#include "platform/vb/vb.h"

namespace lm
{

std::optional<QString> EJibaiReturn_Path(const QString& folder, const QString& chassisNo)
{
    const QString name = vb::Trim(chassisNo);
    if (Text_KeepAlnum(name) != name)
        return std::nullopt;
    return folder + name + QStringLiteral(".csv");
}

} // namespace lm
