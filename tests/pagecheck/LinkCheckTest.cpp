// The local links of pages in a small fixture site: which are reported missing, which are
// left alone (absolute URLs, fragments, computed links) and where each report lands.
#include "pagecheck/LinkCheck.h"
#include "platform/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Severity = PageFinding::Severity;

// site/ with css/, img/, docs/ and sub/; pages are checked from site/ or site/sub/.
struct Site {
    // Deletes the whole tree when the Site is destroyed, so each test builds its own and leaves
    // nothing behind.
    QTemporaryDir dir;
    Site() {
        // The names are UTF-8 bytes and are decoded with fromUtf8 below. The blank and the
        // two-byte character are there for the percent-escape cases, and locked/ is a folder whose
        // permissions one test takes away.
        for (const char* file : {"css/site.css", "img/logo.png", "img/logo@2x.png",
                                 "docs/guide.html", "docs/space name.html", "docs/caf\xc3\xa9.html",
                                 "sub/page.html", "locked/secret.png"}) {
            const QString path = root() + QLatin1Char('/') + QString::fromUtf8(file);
            // QFile creates the file but not its folders, so the parent path has to exist before
            // the open below. Opening for writing then leaves an empty file, which is enough
            // because only its presence matters here.
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QString root() const { return dir.path() + QStringLiteral("/site"); }
    // An empty name gives the root itself without a trailing slash. The name is read as Latin-1,
    // so pass plain ASCII.
    QString folder(const char* sub) const {
        return *sub ? root() + QLatin1Char('/') + QLatin1String(sub) : root();
    }
};

// The last three stand for the severities Error, Warning and Info, in that order. Nothing means
// there was no finding at all.
enum class Expect { Nothing, Broken, NotChecked, Note };

// Lets a failed comparison print words instead of enum numbers.
const char* nameOf(Expect e) {
    switch (e) {
    case Expect::Nothing:
        return "nothing";
    case Expect::Broken:
        return "broken";
    case Expect::NotChecked:
        return "not checked";
    case Expect::Note:
        return "note";
    }
    return "";
}

// What the check says about the one link marked [[ ]] in markup: its kind, and whether the
// report lands on the link's own bytes.
Expect Verdict(const QByteArray& markup, const LinkFolders& folders, bool* landsOnLink = nullptr) {
    // Both positions count bytes in the marked text. The opening one also holds for the stripped
    // page, because nothing in front of it is removed.
    const qsizetype open = markup.indexOf("[[");
    const qsizetype close = markup.indexOf("]]");
    QByteArray page = markup;
    // The closing marker goes first: removing the opening one would move it two bytes to the left
    // and the wrong bytes would be cut.
    page.remove(close, 2).remove(open, 2);
    const PageFindings findings = linkFindings(page, folders);
    if (findings.isEmpty()) return Expect::Nothing;
    // Only the first finding is judged. A second one would pass unnoticed, so the other links in a
    // case's markup should be ones that give no finding.
    const PageFinding& f = findings.first();
    // The length leaves out the two bytes of the opening marker. In <a href="[[docs/gone.html]]">
    // the markers are at 9 and 25, so the finding must start at 9 and be 25 - 9 - 2 = 14 bytes
    // long, the size of docs/gone.html.
    if (landsOnLink) *landsOnLink = f.offset == open && f.length == close - open - 2;
    switch (f.severity) {
    case Severity::Error:
        return Expect::Broken;
    case Severity::Warning:
        return Expect::NotChecked;
    case Severity::Info:
        return Expect::Note;
    }
    return Expect::Nothing;
}

} // namespace

// Every row is checked on its own against one shared, unchanged site. A new row needs exactly one
// [[ ]] pair, since Verdict searches for both markers and does not handle their absence.
TEST(LinkCheck, EachKindOfLinkInTheFixtureSite) {
    const Site site;
    const struct {
        const char* name;
        const char* page; // the page's folder under site/
        // When false the root is left null, and a link starting with "/" is then expected as a
        // note instead of being looked up.
        bool root;        // the root folder is set to site/
        QByteArray markup;
        Expect expect;
    } cases[] = {
        {"a present relative link", "", false, "<a href=\"[[docs/guide.html]]\">", Expect::Nothing},
        {"a missing relative link", "", false, "<a href=\"[[docs/gone.html]]\">", Expect::Broken},
        {"upper case names a different file", "", false, "<a HREF='[[Docs/Guide.html]]'>",
         Expect::Broken},
        {"query and fragment are not part of the file", "", false,
         "<a href=\"[[docs/guide.html?page=2#top]]\">", Expect::Nothing},
        {"a missing file with a query", "", false, "<a href=\"[[docs/gone.html?page=2]]\">",
         Expect::Broken},
        {"a fragment alone is this page", "", false, "<a href=\"[[#top]]\">", Expect::Nothing},
        {"a query alone is this page", "", false, "<a href=\"[[?sort=name]]\">", Expect::Nothing},
        {"a percent-escaped blank", "", false, "<a href=\"[[docs/space%20name.html]]\">",
         Expect::Nothing},
        {"a percent-escaped UTF-8 name", "", false, "<a href=\"[[docs/caf%C3%A9.html]]\">",
         Expect::Nothing},
        {"a percent-escaped missing name", "", false, "<a href=\"[[docs/space%20gone.html]]\">",
         Expect::Broken},
        {"a character reference in the query", "", false,
         "<a href=\"[[docs/guide.html?a=1&amp;b=2]]\">", Expect::Nothing},
        {"an unquoted value", "", false, "<img src=[[img/gone.png]] alt=x>", Expect::Broken},
        {"an absolute URL is not checked", "", false,
         "<a href=\"[[https://example.org/gone.html]]\">", Expect::Nothing},
        {"a protocol-relative URL is not checked", "", false,
         "<script src=\"[[//cdn.example.org/gone.js]]\"></script>", Expect::Nothing},
        {"mail, scripts and data are not files", "", false,
         "<a href=\"[[mailto:me@example.org]]\"><a href=\"javascript:void(0)\">"
         "<img src=\"data:image/png;base64,AAAA\">",
         Expect::Nothing},
        {"a folder is there", "", false, "<a href=\"[[docs/]]\">", Expect::Nothing},
        {"a file taken for a folder", "", false, "<a href=\"[[docs/guide.html/more]]\">",
         Expect::Broken},
        {"up from a subfolder", "sub", false, "<img src=\"[[../img/logo.png]]\" alt=\"\">",
         Expect::Nothing},
        {"a backslash is a slash", "sub", false, "<img src=\"[[..\\img\\logo.png]]\" alt=\"\">",
         Expect::Nothing},
        {"relative to the root folder: correct", "sub", true,
         "<link rel=stylesheet href=\"[[/css/site.css]]\">", Expect::Nothing},
        {"the same link relative to the page is wrong", "sub", true,
         "<link rel=stylesheet href=\"[[css/site.css]]\">", Expect::Broken},
        {"relative to the root folder: missing", "sub", true,
         "<link rel=stylesheet href=\"[[/css/gone.css]]\">", Expect::Broken},
        {"from the root without a root folder", "sub", false,
         "<link rel=stylesheet href=\"[[/css/site.css]]\">", Expect::Note},
        {"the second candidate of a srcset", "", false,
         "<img alt=\"\" srcset=\"img/logo.png 1x, [[img/gone@2x.png]] 2x\">", Expect::Broken},
        {"a srcset of widths", "", false,
         "<img alt=\"\" srcset=\"img/logo.png 100w,[[img/gone.png]] 200w\">", Expect::Broken},
        {"CSS url() in a style element", "", false,
         "<style>body { background: url('[[img/gone.png]]') }</style>", Expect::Broken},
        {"CSS url() unquoted, present", "", false,
         "<style>body { background: URL([[img/logo.png]]) }</style>", Expect::Nothing},
        {"CSS url() in a style attribute", "", false,
         "<div style=\"background: url([[img/gone.png]])\">", Expect::Broken},
        {"CSS in a comment is not live", "", false,
         "<style>/* url(img/gone.png) */ p { background: url([[img/logo.png]]) }</style>",
         Expect::Nothing},
        {"an HTML comment is not live", "", false,
         "<!-- <a href=\"gone.html\"> --><a href=\"[[docs/guide.html]]\">", Expect::Nothing},
        {"a script's strings are not links", "", false,
         "<script>var s = '<img src=\"gone.png\">';</script><a href=\"[[docs/guide.html]]\">",
         Expect::Nothing},
        {"a link PHP computes", "", false, "<a href=\"[[<?= $base ?>/gone.html]]\">",
         Expect::Nothing},
        {"PHP inside a tag", "", false,
         "<a <?php if ($x) echo 'class=\"on\"'; ?> href=\"[[docs/gone.html]]\">", Expect::Broken},
        {"a template's link", "", false, "<a href=\"[[{{ url }}]]\">", Expect::Nothing},
    };
    for (const auto& c : cases) {
        // For a page in sub/ with the root set, css/site.css means site/sub/css/site.css, which
        // the fixture lacks, while /css/site.css means site/css/site.css, which it has.
        LinkFolders folders{site.folder(c.page), c.root ? site.root() : QString()};
        bool landsOnLink = false;
        const Expect verdict = Verdict(c.markup, folders, &landsOnLink);
        EXPECT_STREQ(nameOf(verdict), nameOf(c.expect)) << c.name;
        // Without a finding there is no place to compare, and Verdict leaves the flag false.
        if (verdict != Expect::Nothing) {
            EXPECT_TRUE(landsOnLink) << c.name;
        }
    }
}

TEST(LinkCheck, TheMessageNamesTheLinkAndTheFileLookedFor) {
    const Site site;
    // The root folder can stay null because the link does not start with "/".
    const PageFindings findings = linkFindings("<a href=\"docs/gone.html#x\">", {site.root(), {}});
    // Has to stop the test on failure, since the next line reads element 0.
    ASSERT_EQ(findings.size(), 1);
    // The link is quoted as the page has it, fragment included, while the path looked for ends
    // before the "#".
    EXPECT_EQ(findings[0].message, QStringLiteral("Broken link \"docs/gone.html#x\": no file %1")
                                       .arg(site.root() + "/docs/gone.html"));
}

TEST(LinkCheck, LinksThatCannotBeResolvedAreToldOnce) {
    const Site site;
    // An unsaved page: its relative links have no folder; links from "/" no root.
    const PageFindings findings =
        linkFindings("<a href=\"a.html\"><a href=\"b.html\"><a href=\"/c.html\"><a href=\"/d\">",
                     {QString(), QString()});
    // Four links give two findings: one for the pair without a page folder, one for the pair
    // without a root. Each names the first link of its pair, so b.html and /d add nothing.
    ASSERT_EQ(findings.size(), 2);
    for (const PageFinding& f : findings)
        EXPECT_EQ(f.severity, Severity::Info);
    EXPECT_TRUE(findings[0].message.contains("\"a.html\"")) << findings[0].message.toStdString();
    EXPECT_TRUE(findings[1].message.contains("\"/c.html\"")) << findings[1].message.toStdString();
}

TEST(LinkCheck, AFolderTheUserMayNotReadIsNotCalledMissing) {
    const Site site;
    const QString locked = site.folder("locked");
    // With no permission bits left, even the owner cannot look inside. The superuser still could,
    // which is why the check below runs as an ordinary user.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    PageFindings findings;
    {
        // The inner block ends this object before the permissions are restored. The findings are
        // declared outside it so that they outlive it.
        const OrdinaryUser user(OrdinaryUser::Home::Kept);
        // The temporary folder itself is the test's; the ordinary user may look into it.
        findings = linkFindings("<img alt=\"\" src=\"locked/secret.png\">"
                                "<img alt=\"\" src=\"locked/gone.png\">",
                                {site.root(), {}});
    }
    // Restored before any assertion can leave the test, because the temporary folder cannot be
    // emptied while locked/ denies access.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (geteuid() == 0 && findings.isEmpty()) GTEST_SKIP() << "no ordinary user to be";
    // The present file and the missing one must give the same result: the lookup fails at the
    // folder, before it could tell them apart.
    ASSERT_EQ(findings.size(), 2);
    for (const PageFinding& f : findings) {
        EXPECT_EQ(f.severity, Severity::Warning);
        EXPECT_TRUE(f.message.endsWith(": Permission denied")) << f.message.toStdString();
    }
}

// The order is that of the source, not of the kind of link: srcset stands before src in the tag,
// so b.png and c.png come before d.png.
TEST(LinkCheck, ThePagesLinksInOrderWithTheirPlaces) {
    const QByteArray page = "<a href='a.html'>\n<img srcset=\"b.png 1x,c.png 2x\" src=d.png>"
                            "<p style=\"background:url( e.png )\">";
    QStringList found;
    for (const PageLink& link : pageLinks(page)) {
        // The text must be the page's own bytes at that offset, so quotes, the srcset descriptors
        // and the blanks inside url( ) stay outside it.
        EXPECT_EQ(page.mid(link.offset, link.text.size()), link.text);
        found << QString::fromUtf8(link.text);
    }
    EXPECT_EQ(found, (QStringList{"a.html", "b.png", "c.png", "d.png", "e.png"}));
}
