// Our own check of a page's local links: every href, src and srcset attribute and every CSS
// url() in a style element or attribute that names a file which is not there.
#pragma once

#include "pagecheck/PageFinding.h"

#include <QByteArrayView>
#include <QString>

struct LinkFolders {
    QString page; // the page's own folder; empty for a page not saved anywhere yet
    QString root; // the site's root folder, for links that start with "/"; empty when unset
};

// A link as the page spells it, at its bytes in the page.
struct PageLink {
    qsizetype offset = 0;
    QByteArray text; // raw, as in the page
};

// Every link of the UTF-8 page, in the page's order; comments, scripts and PHP are skipped.
QList<PageLink> pageLinks(QByteArrayView utf8);

// The local file a link names, relative to the folders; empty when the link names no local
// file (an absolute URL, a fragment, a page's own query, a computed link) or the folder it is
// relative to is unknown.
enum class LinkBase { None, Page, Root, NoPage, NoRoot };
struct LinkTarget {
    LinkBase base = LinkBase::None;
    QString path; // absolute and clean, for Page and Root
};
LinkTarget linkTarget(const QByteArray& link, const LinkFolders& folders);

// The links of the page that name missing or unreachable files, and one note each when links
// relative to an unknown folder went unchecked.
PageFindings linkFindings(QByteArrayView utf8, const LinkFolders& folders);
