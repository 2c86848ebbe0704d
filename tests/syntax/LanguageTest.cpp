// Choosing a document's language from its name and first characters.
#include "syntax/Language.h"

#include <gtest/gtest.h>

// Most rows decided by name have an empty head, which shows that the name alone is enough. The
// later rows pair an untelling name with content. An extension can be untelling too: "/w/old.cgi"
// and "/w/build.unknown" fall through to their "#!" line, whereas ".txt" settles on Plain even
// above an HTML doctype.
TEST(Language, ChosenByNameThenByContent) {
    const struct {
        const char* name;
        // Position and context matter: blank lines or a byte order mark before "<html>" do not
        // hide it, but "<html>" after ordinary words gives Plain. An XML declaration yields Xml
        // unless an HTML doctype follows. For "#!/usr/bin/env -S python3.11 -u" the env command,
        // its option and the version digits are all passed over to reach Python. In the byte order
        // mark row the spaces also end the last hex escape, which would swallow a following hex
        // digit.
        const char* head;
        Language language;
    } cases[] = {
        {"/w/index.html", "", Language::Html},
        {"/w/INDEX.HTM", "", Language::Html},
        {"/w/page.xhtml", "", Language::Html},
        {"/w/form.php", "<?php echo 1;", Language::Php},
        {"/w/site.css", "", Language::Css},
        {"/w/app.js", "", Language::JavaScript},
        {"/w/data.json", "", Language::Json},
        {"/w/feed.xml", "", Language::Xml},
        {"/w/logo.svg", "", Language::Xml},
        {"/w/tool.py", "", Language::Python},
        {"/w/run.sh", "", Language::Shell},
        {"/home/u/.bashrc", "", Language::Shell},
        {"/w/lib.pm", "", Language::Perl},
        {"/w/Makefile", "", Language::Makefile},
        {"/w/GNUmakefile", "", Language::Makefile},
        {"/w/Makefile.am", "", Language::Makefile},
        {"/w/rules.mk", "", Language::Makefile},
        {"/w/setup.ini", "", Language::Ini},
        {"/etc/app.conf", "", Language::Ini},
        {"/usr/share/applications/inkwright.desktop", "", Language::Ini},
        {"/w/README.md", "", Language::Markdown},
        {"/w/fix.patch", "", Language::Diff},
        {"/w/main.c", "", Language::Cpp},
        {"/w/box.hpp", "", Language::Cpp},
        {"/w/schema.sql", "", Language::Sql},
        {"/w/ci.yml", "", Language::Yaml},
        {"Untitled(1).txt", "", Language::Plain},
        // A known extension wins over content that says otherwise.
        {"/w/notes.txt", "<!DOCTYPE html><html>", Language::Plain},
        {"/w/lies.js", "<?php echo 1;", Language::JavaScript},
        // Without a telling name the content decides.
        {"/w/page", "<!DOCTYPE html>\n<html>", Language::Html},
        {"/w/page", "\xEF\xBB\xBF  <HTML lang=en>", Language::Html},
        {"/w/page", "\n\n<html>", Language::Html},
        {"/w/tpl", "<?php\necho 1;", Language::Php},
        {"/w/data", "<?xml version=\"1.0\"?>\n<feed/>", Language::Xml},
        {"/w/page", "<?xml version=\"1.0\"?>\n<!DOCTYPE html>", Language::Html},
        {"/w/icon", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", Language::Xml},
        {"/w/build", "#!/bin/bash\nset -e", Language::Shell},
        {"/w/tool", "#!/usr/bin/env python3\nprint(1)", Language::Python},
        {"/w/tool", "#!/usr/bin/env -S python3.11 -u\n", Language::Python},
        {"/w/old.cgi", "#!/usr/bin/perl -w\n", Language::Perl},
        {"/w/serve", "#!/usr/bin/env node\n", Language::JavaScript},
        {"/w/build.unknown", "#!/usr/bin/make -f\n", Language::Makefile},
        {"/w/prog", "#!/usr/bin/lua\n", Language::Plain},
        {"/w/change", "diff --git a/x b/x\n", Language::Diff},
        {"/w/change", "--- a/x\n+++ b/x\n@@ -1 +1 @@\n", Language::Diff},
        {"/w/notes", "Just some words <html> later", Language::Plain},
        {"/w/empty", "", Language::Plain},
        {"/w/.hidden", "", Language::Plain},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch. The message prints the head as well
    // because names such as "/w/page" occur in several rows.
    for (const auto& c : cases)
        EXPECT_EQ(chooseLanguage(QString::fromUtf8(c.name), QString::fromUtf8(c.head)), c.language)
            << c.name << " / " << c.head;
}
