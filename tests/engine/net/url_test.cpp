#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace {

using engine::Url;

struct GoodCase {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* pathAndQuery;
};

TEST(UrlTest, TakesAddressesApart) {
    const GoodCase cases[] = {
        {"http://127.0.0.1:6692/user/login", "http", "127.0.0.1", 6692, "/user/login"},
        {"https://Game.Example.com", "https", "Game.Example.com", 443, "/"},
        {"HTTP://host/", "http", "host", 80, "/"},
        {"http://host?page=2", "http", "host", 80, "/?page=2"},
        {"http://host/a/b?x=1&y=2#top", "http", "host", 80, "/a/b?x=1&y=2"},
        {"http://host:65535/json/", "http", "host", 65535, "/json/"},
        {"http://[::1]:8080/score/top", "http", "::1", 8080, "/score/top"},
        {"https://[2001:db8::7]/", "https", "2001:db8::7", 443, "/"},
        {"http://my_host-1.local:1", "http", "my_host-1.local", 1, "/"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto url = Url::Parse(c.text, error);
        ASSERT_TRUE(url) << c.text << ": " << error;
        EXPECT_EQ(url->scheme, c.scheme) << c.text;
        EXPECT_EQ(url->host, c.host) << c.text;
        EXPECT_EQ(url->port, c.port) << c.text;
        EXPECT_EQ(url->PathAndQuery(), c.pathAndQuery) << c.text;
    }
}

TEST(UrlTest, RefusesMalformedAddressesWithAReason) {
    const char* cases[] = {
        "",
        "127.0.0.1:6692/user/login",
        "ftp://host/",
        "://host/",
        "http://",
        "http:///path",
        "http://:80/",
        "http://host:/",
        "http://host:abc/",
        "http://host:0/",
        "http://host:65536/",
        "http://host:123456/",
        "http://host:80:81/",
        "http://ho st/",
        "http://host/a b",
        "http://host/a\r\nX-Injected: 1",
        "http://host/\x7f",
        "http://h\xc3\xb4st/",
        "http://user:secret@host/",
        "http://[::1/",
        "http://[]/",
        "http://[::1]x/",
        "http://[::g]/",
    };
    for (const char* text : cases) {
        std::string error;
        const auto url = Url::Parse(text, error);
        EXPECT_FALSE(url) << '"' << text << "\" parsed";
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
