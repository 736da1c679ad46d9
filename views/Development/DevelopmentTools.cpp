/*
 * Keeps one factory slot per tool kind in a single table, which registering, clearing, testing and
 * making all index by the kind's enum value. Count is the table's size and so not a valid kind.
 */
#include "views/Development/DevelopmentTools.h"

#include <array>

namespace {
std::array<CDevelopmentTools::Factory, static_cast<size_t>(DevelopmentTool::Count)>& Factories()
{
    // Built on first use, so a factory registered during static initialisation still finds a
    // constructed table.
    static std::array<CDevelopmentTools::Factory, static_cast<size_t>(DevelopmentTool::Count)> factories;
    return factories;
}
}  // namespace

void CDevelopmentTools::Register(DevelopmentTool tool, Factory factory)
{
    Factories()[static_cast<size_t>(tool)] = std::move(factory);
}

void CDevelopmentTools::Unregister(DevelopmentTool tool)
{
    Factories()[static_cast<size_t>(tool)] = nullptr;
}

BOOL CDevelopmentTools::IsAvailable(DevelopmentTool tool)
{
    return Factories()[static_cast<size_t>(tool)] != nullptr;
}

std::unique_ptr<CDevelopmentToolWindow> CDevelopmentTools::Make(DevelopmentTool tool)
{
    const Factory& f = Factories()[static_cast<size_t>(tool)];
    return f ? f() : nullptr;
}
