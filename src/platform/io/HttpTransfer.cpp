/*
 * Carries one request through as many hops as its redirects need, each on a fresh curl handle.
 * prepareHop checks and routes the address and sets the options, receive gathers the body, and
 * finishHop either settles the response or rewrites the request for the next hop. Once the
 * finished flag is set, prepareHop refuses and the owner calls deliver. The handle must be out of
 * the multi handle before finishHop and the next prepareHop.
 */
#include "platform/io/HttpTransfer.h"

#include <cctype>

#include <curl/curl.h>

namespace vantry {
namespace {

/// An address, taken apart by the same parser that will send it.
class Url {
public:
    explicit Url(const std::string& text) {
        // A C string would end at the NUL and name another address. Such text leaves the URL
        // empty, so aim refuses it for want of a scheme.
        if (text.find('\0') == text.npos) set(CURLUPART_URL, text.c_str());
    }

    void set(CURLUPart part, const char* text) { curl_url_set(url.get(), part, text, 0); }

    /// Empty when the address is malformed.
    std::string get(CURLUPart part) const {
        char* text = nullptr;
        curl_url_get(url.get(), part, &text, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return text ? text : "";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{curl_url(), curl_url_cleanup};
};

}  // namespace

std::string canonicalHost(std::string host) {
    // tolower is undefined for negative values, which a plain char may hold.
    for (char& letter : host) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (host.ends_with('.')) host.pop_back();
    return host;
}

void HttpTransfer::Cleanup::operator()(void* easy) const {
    curl_easy_cleanup(easy);
}

void HttpTransfer::Cleanup::operator()(curl_slist* lines) const {
    curl_slist_free_all(lines);
}

HttpTransfer::HttpTransfer(HttpRequest request, HttpCallback callback, const HttpLimits& limits,
                           Routes routes)
    : request(std::move(request)), callback(std::move(callback)), limits(limits), routes(std::move(routes)) {}

HttpTransfer::Lines HttpTransfer::toLines(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const auto& line : lines) list = curl_slist_append(list, line.c_str());
    return Lines(list);
}

bool HttpTransfer::prepareHop() {
    if (finished) return false;
    // A fresh handle carries no options over from the last hop. The old one goes first, while the
    // header and route lists it points to still exist.
    easy.reset(curl_easy_init());
    if (!aim()) return false;
    configure();
    return true;
}

bool HttpTransfer::aim() {
    Url url(request.url);
    const std::string scheme = url.get(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return fail("Not an http or https address");

    const std::string host = canonicalHost(url.get(CURLUPART_HOST));
    if (const auto found = routes.find(host); found != routes.end()) {
        url.set(CURLUPART_SCHEME, "http");
        route = toLines({"::" + found->second});
        curl_easy_setopt(handle(), CURLOPT_CONNECT_TO, route.get());
        // An empty string switches off proxies, including those set in the environment, which
        // would otherwise come between us and the routed address.
        curl_easy_setopt(handle(), CURLOPT_PROXY, "");
    } else if (host.ends_with(".invalid")) {
        // The ending is reserved and never resolves, so no look-up is spent on it. Routes are
        // tried first and may still serve such a name.
        return fail("The host does not exist");
    }
    // curl copies this string, so a temporary will do. It does not copy the header and route lists
    // or the body, which therefore live in members.
    curl_easy_setopt(handle(), CURLOPT_URL, url.get(CURLUPART_URL).c_str());
    return true;
}

void HttpTransfer::configure() {
    headers = toLines(request.headers);
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
    curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
    // Without this curl may use signals for time-outs, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Quitting does not wait for a name look-up.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    if (request.body) {
        // With the size given, curl does not look for a terminating NUL, so the body may hold any
        // bytes.
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, request.body->data());
    }
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Exactly the limit still fits; one byte more aborts the transfer with a write error, which
    // finishHop reports as too large a reply.
    if (self.response.body.size() + count > self.limits.bodyBytes) return CURL_WRITEFUNC_ERROR;
    self.response.body.append(bytes, count);
    return count;
}

void HttpTransfer::finishHop(int result) {
    long code = 0;
    const char* target = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
    // curl is not told to follow redirects, so it only reports the absolute target here. A 3xx
    // reply without a target counts as the final response. The string belongs to the handle, and
    // redirect copies it.
    curl_easy_getinfo(handle(), CURLINFO_REDIRECT_URL, &target);
    if (result != CURLE_OK) {
        fail(result == CURLE_WRITE_ERROR ? "The reply is too large"
                                         : curl_easy_strerror(static_cast<CURLcode>(result)));
    } else if (target) {
        redirect(target, code);
    } else {
        response.code = static_cast<int>(code);
        finished = true;
    }
}

void HttpTransfer::redirect(const char* target, long code) {
    request.url = target;
    const bool keepsMethod = code == 307 || code == 308;
    // 307 and 308 repeat the request as it was. Any other redirect drops the body, which turns a
    // POST into a GET.
    if (!keepsMethod) request.body.reset();
    // The redirect's own page must not end up in front of the final body.
    response.body.clear();
    // With a limit of 5 the fifth redirect still sees 1 and passes; the sixth sees 0 and fails.
    if (limits.redirects-- == 0) fail("Too many redirects");
}

bool HttpTransfer::fail(std::string why) {
    // Replaces the whole response, so a partly received body is dropped and the code is 0 again.
    // The false result lets aim return the call directly.
    response = {.error = std::move(why)};
    finished = true;
    return false;
}

void HttpTransfer::deliver() {
    // Set only now, because fail replaces the response as a whole.
    response.tag = std::move(request.tag);
    // Moved, never copied: the callback may hold counted objects, which belong to the main thread.
    MainThread::post([callback = std::move(callback), response = std::move(response)] {
        if (callback) callback(response);
    });
}

}  // namespace vantry
