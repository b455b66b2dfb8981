/* The floors for the bulk figure: a plain loop of sendto calls on the same datagrams, to the same
   loopback receiver, or with a third argument N a loop of sendmmsg calls of N datagrams each. Reads
   length-prefixed datagrams (4 bytes big-endian, then the bytes) from the file given, sends them all
   and prints their number and the seconds it took. */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <time.h>

enum { kMaxBatch = 1024 };

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return 2;
    int batch = argc == 4 ? atoi(argv[3]) : 1;
    if (batch < 1 || batch > kMaxBatch) return 2;
    FILE* f = fopen(argv[1], "rb");
    if (!f) return 2;
    fseek(f, 0, SEEK_END);
    long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    unsigned char* data = malloc((size_t)size);
    if (!data || fread(data, 1, (size_t)size, f) != (size_t)size) return 2;
    fclose(f);
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    struct sockaddr_in to = {0};
    to.sin_family = AF_INET;
    to.sin_port = htons((unsigned short)atoi(argv[2]));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    static struct mmsghdr messages[kMaxBatch];
    static struct iovec parts[kMaxBatch];
    struct timespec a, b;
    clock_gettime(CLOCK_MONOTONIC, &a);
    long at = 0, count = 0;
    int held = 0;
    while (at + 4 <= size) {
        unsigned long n = ((unsigned long)data[at] << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
        at += 4;
        if (batch == 1) {
            sendto(s, data + at, n, 0, (struct sockaddr*)&to, sizeof to);
        } else {
            parts[held].iov_base = data + at;
            parts[held].iov_len = n;
            messages[held].msg_hdr = (struct msghdr){&to, sizeof to, &parts[held], 1, NULL, 0, 0};
            if (++held == batch) {
                sendmmsg(s, messages, (unsigned)held, 0);
                held = 0;
            }
        }
        at += (long)n;
        ++count;
    }
    if (held > 0) sendmmsg(s, messages, (unsigned)held, 0);
    clock_gettime(CLOCK_MONOTONIC, &b);
    printf("%ld %.6f\n", count, (double)(b.tv_sec - a.tv_sec) + (double)(b.tv_nsec - a.tv_nsec) / 1e9);
    return 0;
}
