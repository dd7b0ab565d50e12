// Glyphs: covered where the field exceeds the edge value, with a ramp one pixel wide.
VARYING vec4 tint;
VARYING vec3 atAndEdge;

#ifdef VERTEX
void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  tint = Premultiplied(color);
  atAndEdge = vec3(uv, edge);
}
#else
uniform sampler2D picture;

void main() {
  float field = texture(picture, atAndEdge.xy).r;
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
  fragment = tint * clamp((field - atAndEdge.z) / perPixel + 0.5, 0.0, 1.0);
}
#endif
