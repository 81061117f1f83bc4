#include "platform/forms/forms.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

int unloads = 0;

class FormA : public forms::Form {
protected:
    void Form_Unload() override { ++unloads; }
};

class FormB : public forms::Form {
protected:
    void Form_Unload() override
    {
        ++unloads;
        forms::unloadall(this); // the main screen's own unload must not recurse into itself
    }
};

void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Forms, InstanceIsCreatedOnFirstUseAndAfreshAfterUnload)
{
    unloads = 0;
    FormA& first = forms::instance<FormA>();
    EXPECT_EQ(&first, &forms::instance<FormA>());
    EXPECT_TRUE(forms::isLoaded<FormA>());
    QPointer<FormA> watch(&first);
    first.unload();
    first.unload();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(forms::isLoaded<FormA>());
    processDeletes();
    EXPECT_TRUE(watch.isNull());
    EXPECT_NE(&forms::instance<FormA>(), nullptr);
    forms::instance<FormA>().unload();
    processDeletes();
}

TEST(Forms, UnloadAllUnloadsEveryOtherFormOnce)
{
    unloads = 0;
    forms::instance<FormA>();
    FormB& main = forms::instance<FormB>();
    main.unload();
    EXPECT_EQ(unloads, 2);
    EXPECT_TRUE(forms::loadedForms().empty());
    processDeletes();
}

} // namespace
