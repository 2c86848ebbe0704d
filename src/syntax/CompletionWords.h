// The words completion offers in HTML and CSS, from the keyword lists in data/keywords: the
// elements, the attributes each element takes and the CSS properties of today's standards.
#pragma once

#include <QStringList>
#include <QStringView>

namespace CompletionWords {

// The elements of the living standard, the obsolete ones left out; sorted.
const QStringList& elementNames();
// The attributes element takes: its own, the global ones, the event handlers and ARIA's;
// sorted. An element the lists do not know takes the common ones.
QStringList attributesOf(QStringView element);
// The CSS properties; sorted.
const QStringList& cssProperties();

} // namespace CompletionWords
