/*
 * Base for print devices; its virtual destructor allows deletion through it.
 */
#pragma once
namespace lm::printer
{
class PrintDevice
{
public:
    virtual ~PrintDevice() = default;
};
} // namespace lm::printer
