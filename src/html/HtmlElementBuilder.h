// Builds the replacement text of an HTML element menu item from the selection and the
// authoring options. No widgets: the commands feed it the active document's selection.
#pragma once

#include "html/FormatOptions.h"
#include "html/HtmlElementItem.h"

#include <QString>
#include <functional>
#include <optional>

// Expansion of an abbreviation, empty when there is none.
using ExpansionLookup = std::function<QString(const QString& abbreviation)>;

// The text that replaces the selection; nullopt for items that do nothing.
std::optional<QString> buildElement(const HtmlElementItem& item, const QString& selection,
                                    const FormatOptions& options,
                                    const ExpansionLookup& lookup = {});

// Tab-separated lines as a table; nullopt for an empty selection.
std::optional<QString> buildAutomaticTable(const QString& selection, const FormatOptions& options);

// A tag or attribute template with its marks and optional end tags filled in.
QString expandTemplate(const char* text, const FormatOptions& options);
