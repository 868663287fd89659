#include "engine/platform/Application.h"

#include <gtest/gtest.h>

namespace Lumo
{

TEST(ApplicationTest, OpensOnlyWebAddresses)
{
    EXPECT_TRUE(Application::OpenUrl("https://example.org/privacy?a=1&b=2"));
    for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://example.org/a b"})
        EXPECT_FALSE(Application::OpenUrl(address)) << address;
}

} // namespace Lumo
