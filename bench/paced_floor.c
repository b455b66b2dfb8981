/* The floor of a paced run: COUNT datagrams "/ch/01/mix/fader ,f v" to the loopback receiver, one
   every DELAY_MS milliseconds on an absolute schedule from the first (a late wake-up is never added
   to the times after it), the last followed by its own pause. Usage: paced_floor PORT COUNT DELAY_MS */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const long count = atol(argv[2]);
    const long long delay_ns = atoll(argv[3]) * 1000000LL;
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    struct sockaddr_in to = {0};
    to.sin_family = AF_INET;
    to.sin_port = htons((unsigned short)atoi(argv[1]));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    unsigned char message[28] = "/ch/01/mix/fader\0\0\0\0,f\0\0";
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const long long start_ns = (long long)start.tv_sec * 1000000000LL + start.tv_nsec;
    for (long i = 0; i < count; ++i) {
        float value = (float)(i % 100) / 100.0f;
        uint32_t bits;
        memcpy(&bits, &value, sizeof bits);
        bits = htonl(bits);
        memcpy(message + 24, &bits, sizeof bits);
        sendto(s, message, sizeof message, 0, (const struct sockaddr*)&to, sizeof to);
        const long long due_ns = start_ns + (i + 1) * delay_ns;
        const struct timespec due = {(time_t)(due_ns / 1000000000LL), (long)(due_ns % 1000000000LL)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, NULL) != 0) {}
    }
    close(s);
    return 0;
}
