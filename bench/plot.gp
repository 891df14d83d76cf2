# SPDX-License-Identifier: MIT
# Each case's ratio to std::priority_queue (below 1 is faster) in each of the
# four builds, side by side, and the gauge: the median of the runs kept, with
# a bar from the lowest to the highest. data and out are set with -e; the
# data's first line names the builds.
set terminal svg size 1500,760 font "Helvetica,11" noenhanced background rgb "white"
set output out
set title "MaxHeap<int> against std::priority_queue<int> (build: std::make_heap; heapsort: std::make_heap and std::sort_heap), on fresh keys, in four builds" font ",13"
set ylabel "median time per operation ÷ std::priority_queue's (below 1.0 is faster)"
set xlabel "workload, keys, N" offset 0,1
set style data histograms
set style histogram errorbars gap 1 lw 1
set style fill solid 0.85 border -1
set boxwidth 0.9
set xtics rotate by 35 right scale 0
set bmargin 12
set lmargin 10
# Room above the tallest bar for the legend.
stats data every ::1 using 4 nooutput
top = STATS_max
do for [c in "7 10 13"] { stats data every ::1 using int(c) nooutput; top = STATS_max > top ? STATS_max : top }
set yrange [0:(top > 1.6 ? 1.25 * top : 2)]
set ytics 0.25
set grid ytics
set key inside top right vertical box opaque samplen 2 spacing 1.2
set arrow from graph 0, first 1 to graph 1, first 1 nohead lw 2 dt 2 lc rgb "#444444" front
# The first line names each build, and the gauge, for the key.
set key autotitle columnheader
plot data using 2:3:4:xtic(1) lc rgb "#e69f00", \
     data using 5:6:7 lc rgb "#f5cf85", \
     data using 8:9:10 lc rgb "#0072b2", \
     data using 11:12:13 lc rgb "#7fbfe6", \
     data using 14:15:16 lc rgb "#9aa5b1"
