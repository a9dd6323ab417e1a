/*
 * Checks which URLs may be used at all, with urlRefusal(), and which redirects may be followed,
 * with mayRedirect(). The first gives nothing for an accepted URL and otherwise a text saying why
 * not; the second weighs where the request comes from as well as where it goes.
 */
#include "net/url_policy.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace daruvel {
namespace {

TEST(UrlPolicyTest, AcceptsHttpsAndPlainHttpOnlyToLoopback)
{
    struct Case {
        std::string url;
        bool accepted;
    };
    // The whole 127 block counts as loopback and the host name is compared without case. A host
    // that merely begins like a loopback one is refused. So is a fragment, even an empty one after
    // a query.
    const std::vector<Case> cases{
        {"https://data.economie.gouv.fr/api/records", true},
        {"https://mirror.example.org/records", true},
        {"http://127.0.0.1:8080/records", true},
        {"http://127.200.3.4/records", true},
        {"http://localhost:9000/records", true},
        {"http://LOCALHOST:9000/records", true},
        {"http://[::1]:9000/records", true},
        {"http://example.org/records", false},
        {"http://128.0.0.1/records", false},
        {"http://127.0.0.1.example.org/records", false},
        {"http://localhost.example.org/records", false},
        {"http://[::2]/records", false},
        {"ftp://127.0.0.1/records", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
        {"https://mirror.example.org/records?apikey=abc", true},
        {"https://mirror.example.org/records#x", false},
        {"https://mirror.example.org/records?apikey=abc#", false},
    };
    for (const auto& [url, accepted] : cases) {
        SCOPED_TRACE(url);
        const auto refusal = urlRefusal(url);
        EXPECT_EQ(!refusal, accepted);
        if (refusal) {
            // The refusal has to be a full sentence.
            EXPECT_TRUE(refusal->ends_with("."));
        }
    }
}

TEST(UrlPolicyTest, RedirectsGoToHttpsOrStayOnThisMachineAndNeverDowngrade)
{
    // Plain http to loopback is fine as a starting point but not as the target of an https page.
    // The other way round, leaving loopback for https, is followed.
    const struct {
        std::string from;
        std::string to;
        bool followed;
    } cases[] = {
        {"https://old.example.org/records", "https://new.example.org/api/records", true},
        {"https://old.example.org/records", "http://new.example.org/records", false},
        {"https://old.example.org/records", "http://127.0.0.1:8080/records", false},
        {"http://127.0.0.1:8080/records", "http://localhost:9000/records", true},
        {"http://127.0.0.1:8080/records", "https://new.example.org/records", true},
        {"http://127.0.0.1:8080/records", "http://example.org/records", false},
        {"https://old.example.org/records", "ftp://new.example.org/records", false},
        {"https://old.example.org/records", "not a url", false},
    };
    for (const auto& c : cases) EXPECT_EQ(mayRedirect(c.from, c.to), c.followed) << c.to;
}

}  // namespace
}  // namespace daruvel
