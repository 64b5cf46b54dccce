/*
 * Checks that a reply's header lookup ignores case but needs the whole name, and returns the first
 * of repeated headers or an empty string.
 */
#include "engine/net/WebReply.h"

#include <gtest/gtest.h>

namespace {

using engine::WebReply;

TEST(WebReplyTest, HeaderLookupIgnoresCaseAndTakesTheFirstValue) {
    WebReply reply;
    reply.headers = {{"Content-Type", "text/plain"}, {"Set-Cookie", "a=1"}, {"set-cookie", "b=2"}};
    EXPECT_EQ(reply.Header("content-type"), "text/plain");
    EXPECT_EQ(reply.Header("SET-COOKIE"), "a=1");
    EXPECT_EQ(reply.Header("Content"), "");
    EXPECT_EQ(reply.Header("Content-Type-X"), "");
}

}  // namespace
