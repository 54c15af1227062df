#pragma once
namespace lm::line
{
int Frame_Check(const QByteArray& frame);
} // namespace lm::line
