/*
 * Runs HTTP requests side by side on one background thread with curl's multi interface. send
 * queues a transfer and wakes the thread, which moves it to the running list, drives it hop by hop
 * and delivers it once its response is final. The mutex guards only the waiting list; the running
 * list belongs to the thread until that has been joined.
 */
#include "platform/io/HttpClient.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/io/HttpTransfer.h"

namespace vantry {

/// The network thread and the transfers that it runs.
class HttpClient::Worker {
public:
    // The stop request comes before the wake-up, or the thread could go back to sleep without
    // seeing it. Only after the join may the running list be touched here, and curl wants its
    // handles detached before they are freed.
    ~Worker() {
        thread.request_stop();
        curl_multi_wakeup(multi.get());
        thread.join();
        for (auto& transfer : running) curl_multi_remove_handle(multi.get(), transfer.handle());
    }

    template <class... Arguments>
    void add(Arguments&&... arguments) {
        const std::scoped_lock lock(mutex);
        waiting.emplace_back(std::forward<Arguments>(arguments)...);
        // A wake-up sent while the thread is not polling is kept for its next poll, so no request
        // is left waiting.
        curl_multi_wakeup(multi.get());
    }

private:
    using Transfers = std::list<HttpTransfer>;
    static constexpr int longestSleepMs = 60'000;

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int unfinished = 0;
            curl_multi_perform(multi.get(), &unfinished);
            collectFinished();
            curl_multi_poll(multi.get(), nullptr, 0, longestSleepMs, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(mutex);
        while (!waiting.empty()) {
            // Splicing relinks the list node without moving the transfer, whose address curl holds
            // during a hop.
            running.splice(running.begin(), waiting, waiting.begin());
            proceed(running.begin());
        }
    }

    void collectFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            const auto transfer = std::ranges::find(running, message->easy_handle, &HttpTransfer::handle);
            // The message does not survive removing the handle, so the result is read first.
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi.get(), transfer->handle());
            transfer->finishHop(result);
            proceed(transfer);
        }
    }

    // Either starts the next hop or delivers the response and erases the transfer, so the iterator
    // must not be used afterwards.
    void proceed(Transfers::iterator transfer) {
        if (transfer->prepareHop() && curl_multi_add_handle(multi.get(), transfer->handle()) == CURLM_OK)
            return;
        transfer->deliver();
        running.erase(transfer);
    }

    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    Transfers waiting;
    Transfers running;
    // Declared last, so that the thread starts only when everything it uses has been constructed.
    std::jthread thread{[this](const std::stop_token& stop) { run(stop); }};
};

HttpClient& HttpClient::instance() {
    // Not immortal: its thread has to be gone before the TLS library tears itself down at exit.
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, HttpCallback callback) {
    if (!worker) worker = std::make_unique<Worker>();
    // The transfer keeps its own copies of limits and routes; later changes affect later requests
    // only.
    worker->add(std::move(request), std::move(callback), limits, routes);
}

void HttpClient::connectTo(const std::string& host, const std::string& address) {
    routes[canonicalHost(host)] = address;
}

}  // namespace vantry
