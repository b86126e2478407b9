particles 1
emitter a
duration 0.5
position_mode 0
type t
image x.png 4 4 8 8
frames life
rate 500
burst 30
life 0.1 0.4
spin -90 90
diagrams 0 3
end
type u
intense 1
end
end
