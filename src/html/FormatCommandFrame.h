// The frame every text-building Format command follows: nothing without an open document,
// otherwise the selection is rebuilt and written back over itself in one edit. The builder gets
// the selection with CR LF breaks; its result goes back in the document's line-break style.
#pragma once

#include "html/FormatOptions.h"

#include <QString>
#include <functional>
#include <optional>

class Shell;

// Returns the replacement of the selection, or nullopt to leave the document alone.
using SelectionBuilder =
    std::function<std::optional<QString>(const QString& selection, const FormatOptions& options)>;

void runFormatCommand(Shell& shell, const SelectionBuilder& build);
